-- Random packets kept as access byte arrays in a protected queue, sent through a pipeline that corrupts one byte, and checked by contents and CRC at the output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pkt_pkg is
  type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
  type bytes_ptr is access bytes_t;
  type pkt_t;
  type pkt_ptr is access pkt_t;
  type pkt_t is record
    id   : natural;
    data : bytes_ptr;
    crc  : std_logic_vector(7 downto 0);
    nxt  : pkt_ptr;
  end record;
  function crc8(b : bytes_t) return std_logic_vector;
  function hexdump(b : bytes_t; max : natural := 4) return string;
  type pkt_q_pt is protected
    procedure put(id : natural; d : bytes_t);
    procedure get(id : out natural; d : out bytes_t; len : out natural; crc : out std_logic_vector(7 downto 0));
    impure function count return natural;
    impure function total_bytes return natural;
  end protected;
end package;
package body pkt_pkg is
  function crc8(b : bytes_t) return std_logic_vector is
    variable c : std_logic_vector(7 downto 0) := x"FF";
    variable fb : std_logic;
  begin
    for i in b'range loop
      for j in 7 downto 0 loop
        fb := c(7) xor b(i)(j);
        c := c(6 downto 0) & '0';
        if fb = '1' then c := c xor x"07"; end if;
      end loop;
    end loop;
    return c;
  end function;
  function hexdump(b : bytes_t; max : natural := 4) return string is
  begin
    if b'length = 0 then return ""; end if;
    if max = 0 then return "..."; end if;
    if b'length = 1 then return to_hstring(b(b'low)); end if;
    return to_hstring(b(b'low)) & " " & hexdump(b(b'low + 1 to b'high), max - 1);
  end function;
  type pkt_q_pt is protected body
    variable head, tail : pkt_ptr;
    variable n, bytes : natural := 0;
    procedure put(id : natural; d : bytes_t) is
      variable p : pkt_ptr;
    begin
      p := new pkt_t;
      p.id := id;
      p.data := new bytes_t'(d);
      p.crc := crc8(d);
      if tail = null then head := p; else tail.nxt := p; end if;
      tail := p;
      n := n + 1;
      bytes := bytes + d'length;
    end procedure;
    procedure get(id : out natural; d : out bytes_t; len : out natural; crc : out std_logic_vector(7 downto 0)) is
      variable p : pkt_ptr := head;
    begin
      assert p /= null report "get on empty packet queue" severity failure;
      id := p.id; d(d'low to d'low + p.data'length - 1) := p.data.all; len := p.data'length; crc := p.crc;
      bytes := bytes - p.data'length;
      deallocate(p.data);
      head := p.nxt;
      if head = null then tail := null; end if;
      deallocate(p);
      n := n - 1;
    end procedure;
    impure function count return natural is begin return n; end function;
    impure function total_bytes return natural is begin return bytes; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity byte_pipe is
  generic (STAGES : positive := 2; CORRUPT_AT : integer := -1);
  port (clk : in std_logic; din : in std_logic_vector(7 downto 0); vin, sin, ein : in std_logic;
        dout : out std_logic_vector(7 downto 0); vout, sout, eout : out std_logic);
end entity;
architecture rtl of byte_pipe is
  type stage_t is record
    d : std_logic_vector(7 downto 0);
    v, s, e : std_logic;
  end record;
  type stages_t is array (0 to STAGES - 1) of stage_t;
  signal st : stages_t := (others => (x"00", '0', '0', '0'));
  signal nbytes : natural := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      st(0) <= (din, vin, sin, ein);
      if vin = '1' then
        nbytes <= nbytes + 1;
        if nbytes = CORRUPT_AT then st(0).d <= not din; end if;
      end if;
      for i in 1 to STAGES - 1 loop
        st(i) <= st(i - 1);
      end loop;
    end if;
  end process;
  (dout, vout, sout, eout) <= st(STAGES - 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.pkt_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := x"00";
  signal vin, sin, ein, vout, sout, eout : std_logic := '0';
  signal done : boolean := false;
  shared variable q : pkt_q_pt;
  constant NPKT : natural := 6;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.byte_pipe generic map (STAGES => 3, CORRUPT_AT => 9)
    port map (clk, din, vin, sin, ein, dout, vout, sout, eout);

  gen : process
    variable s1, s2 : positive := 99;
    variable u : real;
    variable len : natural;
    variable buf : bytes_t(0 to 15);
  begin
    wait until falling_edge(clk);
    for p in 0 to NPKT - 1 loop
      uniform(s1, s2, u);
      len := 1 + integer(floor(u * 6.0));
      for i in 0 to len - 1 loop
        uniform(s1, s2, u);
        buf(i) := std_logic_vector(to_unsigned(integer(floor(u * 256.0)), 8));
      end loop;
      q.put(p, buf(0 to len - 1));
      for i in 0 to len - 1 loop
        din <= buf(i); vin <= '1';
        sin <= '1' when i = 0 else '0';
        ein <= '1' when i = len - 1 else '0';
        wait until falling_edge(clk);
      end loop;
      vin <= '0'; sin <= '0'; ein <= '0';
      if p mod 2 = 1 then
        wait until falling_edge(clk);
      end if;
    end loop;
    wait for 100 ns;
    done <= true;
    wait;
  end process;

  chk : process
    variable got : bytes_t(0 to 15);
    variable n : natural := 0;
    variable id : natural;
    variable exp : bytes_t(0 to 15);
    variable elen : natural;
    variable crc : std_logic_vector(7 downto 0);
    variable errors, pkts : natural := 0;
    variable t_start : time;
  begin
    wait until rising_edge(clk) or done;
    if done then
      report "checked " & integer'image(pkts) & " packets, " & integer'image(errors) & " errors, left " &
             integer'image(q.count) & " (" & integer'image(q.total_bytes) & " bytes)";
      if errors > 0 then std.env.stop(1); end if;
      wait;
    end if;
    if vout = '1' then
      if sout = '1' then n := 0; t_start := now; end if;
      got(n) := dout;
      n := n + 1;
      if eout = '1' then
        q.get(id, exp, elen, crc);
        pkts := pkts + 1;
        if got(0 to n - 1) /= exp(0 to elen - 1) then
          errors := errors + 1;
          report "pkt " & integer'image(id) & " MISMATCH got " & hexdump(got(0 to n - 1)) & " exp " & hexdump(exp(0 to elen - 1)) &
                 " crc got " & to_hstring(crc8(got(0 to n - 1))) & " exp " & to_hstring(crc) severity error;
        else
          report "pkt " & integer'image(id) & " ok len " & integer'image(n) & " crc " & to_hstring(crc) &
                 " [" & hexdump(exp(0 to elen - 1), 2) & "] took " & time'image(now - t_start);
        end if;
      end if;
    end if;
  end process;
end architecture;
