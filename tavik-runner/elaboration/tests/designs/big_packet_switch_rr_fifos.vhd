-- A 4 x 4 wormhole packet switch: a first-word-fall-through FIFO on each input, a round-robin arbiter
-- on each output that holds its grant to the end of the packet, and a crossbar. Sources send packets
-- of random destination and length with random gaps; sinks apply random back-pressure and check the
-- framing, the payload and the order of each source's packets. PACKETS sets the length of the run.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package switch_pkg is
  constant PORTS : positive := 4;
  -- A flit: start of packet, end of packet and 32 data bits. A header's data holds the destination
  -- (31:30), the source (29:28), the payload length (27:20) and the packet's sequence number (19:0).
  subtype flit_t is std_logic_vector(33 downto 0);
  type flit_array is array (natural range <>) of flit_t;
  type natural_array is array (natural range <>) of natural;

  function header(dest, src, len, seq : natural) return flit_t;
  function payload(src, seq, k : natural) return std_logic_vector;
  function field(f : flit_t; hi, lo : natural) return natural;
end package switch_pkg;

package body switch_pkg is
  function header(dest, src, len, seq : natural) return flit_t is
  begin
    return "10" & std_logic_vector(to_unsigned(dest, 2)) & std_logic_vector(to_unsigned(src, 2))
      & std_logic_vector(to_unsigned(len, 8)) & std_logic_vector(to_unsigned(seq, 20));
  end function;

  function payload(src, seq, k : natural) return std_logic_vector is
    variable h : unsigned(31 downto 0) := to_unsigned(seq * 4 + src, 32);
  begin
    h := resize(h * x"9E3779B1", 32) xor to_unsigned(k, 32);
    h := h xor shift_right(h, 15);
    h := resize(h * x"85EBCA6B", 32);
    return std_logic_vector(h xor shift_right(h, 13));
  end function;

  function field(f : flit_t; hi, lo : natural) return natural is
  begin
    return to_integer(unsigned(f(hi downto lo)));
  end function;
end package body switch_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.switch_pkg.all;

entity flit_fifo is
  generic (DEPTH : positive);
  port (
    clk, rst  : in std_logic;
    in_valid  : in std_logic;
    in_ready  : out std_logic;
    in_data   : in flit_t;
    out_valid : out std_logic;
    out_ready : in std_logic;
    out_data  : out flit_t);
end entity flit_fifo;

architecture rtl of flit_fifo is
  signal mem    : flit_array(0 to DEPTH - 1);
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
  signal count  : natural range 0 to DEPTH := 0;
begin
  in_ready <= '1' when count < DEPTH else '0';
  out_valid <= '1' when count > 0 else '0';
  out_data <= mem(rd);

  process (clk) is
    variable push, pop : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0;
        wr <= 0;
        count <= 0;
      else
        push := in_valid = '1' and count < DEPTH;
        pop := out_ready = '1' and count > 0;
        if push then
          mem(wr) <= in_data;
          wr <= (wr + 1) mod DEPTH;
        end if;
        if pop then
          rd <= (rd + 1) mod DEPTH;
        end if;
        if push and not pop then
          count <= count + 1;
        elsif pop and not push then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity rr_arbiter is
  generic (N : positive);
  port (
    clk, rst : in std_logic;
    req      : in std_logic_vector(0 to N - 1);
    last_flit  : in std_logic;
    locked   : out boolean;
    owner    : out natural range 0 to N - 1);
end entity rr_arbiter;

architecture rtl of rr_arbiter is
  signal held : boolean := false;
  signal last : natural range 0 to N - 1 := N - 1;
  signal who  : natural range 0 to N - 1 := 0;
begin
  locked <= held;
  owner <= who;

  process (clk) is
    variable candidate : natural range 0 to N - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        held <= false;
        last <= N - 1;
      elsif held then
        if last_flit = '1' then
          held <= false;
        end if;
      else
        for offset in 1 to N loop
          candidate := (last + offset) mod N;
          if req(candidate) = '1' then
            held <= true;
            who <= candidate;
            last <= candidate;
            exit;
          end if;
        end loop;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.switch_pkg.all;

entity packet_switch is
  generic (DEPTH : positive);
  port (
    clk, rst  : in std_logic;
    in_valid  : in std_logic_vector(0 to PORTS - 1);
    in_ready  : out std_logic_vector(0 to PORTS - 1);
    in_data   : in flit_array(0 to PORTS - 1);
    out_valid : out std_logic_vector(0 to PORTS - 1);
    out_ready : in std_logic_vector(0 to PORTS - 1);
    out_data  : out flit_array(0 to PORTS - 1));
end entity packet_switch;

architecture rtl of packet_switch is
  type owner_array is array (0 to PORTS - 1) of natural range 0 to PORTS - 1;
  type lock_array is array (0 to PORTS - 1) of boolean;
  type request_matrix is array (0 to PORTS - 1) of std_logic_vector(0 to PORTS - 1);
  signal head_valid, head_ready : std_logic_vector(0 to PORTS - 1);
  signal head                   : flit_array(0 to PORTS - 1);
  signal requests               : request_matrix;
  signal last_flit                : std_logic_vector(0 to PORTS - 1);
  signal locked                 : lock_array;
  signal owner                  : owner_array;
begin
  inputs : for i in 0 to PORTS - 1 generate
    fifo : entity work.flit_fifo generic map (DEPTH => DEPTH)
      port map (clk => clk, rst => rst, in_valid => in_valid(i), in_ready => in_ready(i), in_data => in_data(i),
                out_valid => head_valid(i), out_ready => head_ready(i), out_data => head(i));
  end generate;

  outputs : for o in 0 to PORTS - 1 generate
    process (head_valid, head) is
    begin
      for i in 0 to PORTS - 1 loop
        if head_valid(i) = '1' and head(i)(33) = '1' and field(head(i), 31, 30) = o then
          requests(o)(i) <= '1';
        else
          requests(o)(i) <= '0';
        end if;
      end loop;
    end process;

    arbiter : entity work.rr_arbiter generic map (N => PORTS)
      port map (clk => clk, rst => rst, req => requests(o), last_flit => last_flit(o), locked => locked(o), owner => owner(o));

    out_valid(o) <= head_valid(owner(o)) when locked(o) else '0';
    out_data(o) <= head(owner(o));
    last_flit(o) <= '1' when locked(o) and head_valid(owner(o)) = '1' and out_ready(o) = '1' and head(owner(o))(32) = '1'
                  else '0';
  end generate;

  process (locked, owner, out_ready) is
    variable ready : std_logic_vector(0 to PORTS - 1);
  begin
    ready := (others => '0');
    for o in 0 to PORTS - 1 loop
      if locked(o) and out_ready(o) = '1' then
        ready(owner(o)) := '1';
      end if;
    end loop;
    head_ready <= ready;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.switch_pkg.all;

entity source is
  generic (ID, PACKETS, SEED : natural);
  port (
    clk   : in std_logic;
    valid : out std_logic;
    ready : in std_logic;
    data  : out flit_t;
    sent  : out natural_array(0 to PORTS - 1);
    done  : out boolean);
end entity source;

architecture bench of source is
begin
  process is
    variable lfsr   : unsigned(31 downto 0) := to_unsigned(SEED * 2 + 1, 32);
    variable dest   : natural;
    variable len    : natural;
    variable counts : natural_array(0 to PORTS - 1) := (others => 0);

    procedure step is
    begin
      lfsr := lfsr xor shift_left(lfsr, 13);
      lfsr := lfsr xor shift_right(lfsr, 17);
      lfsr := lfsr xor shift_left(lfsr, 5);
    end procedure;

    procedure put(f : flit_t) is
    begin
      valid <= '1';
      data <= f;
      wait until rising_edge(clk) and ready = '1';
      valid <= '0';
      step;
      if lfsr(2 downto 0) = 0 then
        wait until rising_edge(clk);
      end if;
    end procedure;
  begin
    valid <= '0';
    done <= false;
    sent <= counts;
    wait until rising_edge(clk);
    for seq in 0 to PACKETS - 1 loop
      step;
      dest := to_integer(lfsr(9 downto 8));
      len := 1 + to_integer(lfsr(20 downto 16)) mod 12;
      put(header(dest, ID, len, seq));
      for k in 0 to len - 1 loop
        if k = len - 1 then
          put("01" & payload(ID, seq, k));
        else
          put("00" & payload(ID, seq, k));
        end if;
      end loop;
      counts(dest) := counts(dest) + 1;
      sent <= counts;
    end loop;
    done <= true;
    wait;
  end process;
end architecture bench;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.switch_pkg.all;

entity sink is
  generic (ID, SEED : natural);
  port (
    clk      : in std_logic;
    valid    : in std_logic;
    ready    : out std_logic;
    data     : in flit_t;
    received : out natural;
    checksum : out natural;
    errors   : out natural);
end entity sink;

architecture bench of sink is
begin
  process is
    variable lfsr     : unsigned(15 downto 0) := to_unsigned(SEED + 1, 16);
    variable in_packet : boolean := false;
    variable src, len, seq, k : natural := 0;
    variable last_seq : natural_array(0 to PORTS - 1) := (others => 0);
    variable seen     : natural_array(0 to PORTS - 1) := (others => 0);
    variable count, sum, bad : natural := 0;

    procedure fail(what : string) is
    begin
      bad := bad + 1;
      report "sink " & integer'image(ID) & ": " & what severity error;
    end procedure;
  begin
    ready <= '0';
    received <= 0;
    checksum <= 0;
    errors <= 0;
    loop
      wait until rising_edge(clk);
      if valid = '1' and ready = '1' then
        if not in_packet then
          if data(33) /= '1' then
            fail("payload without a header");
          elsif field(data, 31, 30) /= ID then
            fail("packet for port " & integer'image(field(data, 31, 30)));
          else
            src := field(data, 29, 28);
            len := field(data, 27, 20);
            seq := field(data, 19, 0);
            if seen(src) > 0 and seq <= last_seq(src) then
              fail("packet " & integer'image(seq) & " of source " & integer'image(src) & " out of order");
            end if;
            last_seq(src) := seq;
            seen(src) := seen(src) + 1;
            in_packet := true;
            k := 0;
          end if;
        else
          if data(31 downto 0) /= payload(src, seq, k) then
            fail("flit " & integer'image(k) & " of packet " & integer'image(seq) & " from " & integer'image(src));
          end if;
          if (data(32) = '1') /= (k = len - 1) then
            fail("end of packet misplaced in packet " & integer'image(seq) & " from " & integer'image(src));
          end if;
          if data(33) = '1' then
            fail("header inside a packet");
          end if;
          sum := (sum + to_integer(unsigned(data(15 downto 0)))) mod 65521;
          k := k + 1;
          if data(32) = '1' then
            in_packet := false;
            count := count + 1;
          end if;
        end if;
        received <= count;
        checksum <= sum;
        errors <= bad;
      end if;
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(14) xor lfsr(12) xor lfsr(3));
      if lfsr(1 downto 0) = "00" then
        ready <= '0';
      else
        ready <= '1';
      end if;
    end loop;
  end process;
end architecture bench;

library ieee;
use ieee.std_logic_1164.all;
use work.switch_pkg.all;

entity tb is
  generic (PACKETS : positive := 30; DEPTH : positive := 8);
end entity tb;

architecture sim of tb is
  type sent_matrix is array (0 to PORTS - 1) of natural_array(0 to PORTS - 1);
  type done_array is array (0 to PORTS - 1) of boolean;
  signal clk                             : std_logic := '0';
  signal rst                             : std_logic := '1';
  signal in_valid, in_ready              : std_logic_vector(0 to PORTS - 1);
  signal out_valid, out_ready            : std_logic_vector(0 to PORTS - 1);
  signal in_data, out_data               : flit_array(0 to PORTS - 1);
  signal sent                            : sent_matrix;
  signal done                            : done_array;
  signal received, checksums, errors     : natural_array(0 to PORTS - 1);
  signal running                         : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  rst <= '0' after 12 ns;

  dut : entity work.packet_switch generic map (DEPTH => DEPTH)
    port map (clk => clk, rst => rst, in_valid => in_valid, in_ready => in_ready, in_data => in_data,
              out_valid => out_valid, out_ready => out_ready, out_data => out_data);

  lanes : for p in 0 to PORTS - 1 generate
    src : entity work.source generic map (ID => p, PACKETS => PACKETS, SEED => 1000 + 17 * p)
      port map (clk => clk, valid => in_valid(p), ready => in_ready(p), data => in_data(p), sent => sent(p),
                done => done(p));
    snk : entity work.sink generic map (ID => p, SEED => 300 + 11 * p)
      port map (clk => clk, valid => out_valid(p), ready => out_ready(p), data => out_data(p),
                received => received(p), checksum => checksums(p), errors => errors(p));
  end generate;

  finish : process is
    variable expected, total, bad : natural;
  begin
    wait until rst = '0';
    loop
      wait until rising_edge(clk);
      total := 0;
      for o in 0 to PORTS - 1 loop
        total := total + received(o);
      end loop;
      exit when total = PORTS * PACKETS;
    end loop;
    for i in 1 to 20 loop
      wait until rising_edge(clk);
      assert out_valid = (out_valid'range => '0') report "flits after the last packet" severity error;
    end loop;
    bad := 0;
    for o in 0 to PORTS - 1 loop
      expected := 0;
      for i in 0 to PORTS - 1 loop
        assert done(i) report "source " & integer'image(i) & " not done" severity error;
        expected := expected + sent(i)(o);
      end loop;
      if received(o) /= expected then
        report "port " & integer'image(o) & " received " & integer'image(received(o)) & " packets, sent "
          & integer'image(expected) severity error;
        bad := bad + 1;
      end if;
      bad := bad + errors(o);
      report "port " & integer'image(o) & ": " & integer'image(received(o)) & " packets, checksum "
        & integer'image(checksums(o));
    end loop;
    assert bad = 0 report integer'image(bad) & " errors" severity error;
    report integer'image(PORTS * PACKETS) & " packets switched in " & integer'image(now / 10 ns) & " cycles";
    running <= false;
    wait;
  end process;
end architecture sim;
