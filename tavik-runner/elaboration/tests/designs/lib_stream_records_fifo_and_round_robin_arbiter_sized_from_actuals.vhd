-- Stream records with unconstrained elements through a generic FIFO and a round-robin arbiter whose ports
-- take their sizes from the actuals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package stream_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type stream_t is record
    valid : std_logic;
    data  : std_logic_vector;
    user  : std_logic_vector;
    last  : std_logic;
  end record;
  subtype stream8_t is stream_t(data(7 downto 0), user(3 downto 0));
  type stream_array is array (natural range <>) of stream_t;
  function log2ceil(n : natural) return natural;
  function image(s : stream_t) return string;
end package;

package body stream_pkg is
  function log2ceil(n : natural) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function image(s : stream_t) return string is
  begin
    return "{" & std_logic'image(s.valid) & " " & to_hstring(s.data) & " " & to_string(s.user) & " " &
      std_logic'image(s.last) & "}";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

-- A FIFO of any element subtype: its storage is an array of the input port's own subtype.
entity fifo is
  generic (DEPTH : positive := 4);
  port (
    clk, rst : in std_logic;
    din      : in stream_t;
    push     : in std_logic;
    pop      : in std_logic;
    dout     : out stream_t;
    full     : out std_logic;
    empty    : out std_logic;
    level    : out natural range 0 to DEPTH);
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of din'subtype;
  signal mem : mem_t;
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  process (clk)
    variable n : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0;
        wr <= 0;
        count <= 0;
      else
        n := count;
        if push = '1' and count < DEPTH then
          mem(wr) <= din;
          wr <= (wr + 1) mod DEPTH;
          n := n + 1;
        end if;
        if pop = '1' and count > 0 then
          rd <= (rd + 1) mod DEPTH;
          n := n - 1;
        end if;
        count <= n;
      end if;
    end if;
  end process;
  dout <= mem(rd) when count > 0 else (valid => '0', data => (din.data'range => '0'),
                                        user => (din.user'range => '0'), last => '0');
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A round-robin arbiter over as many requesters as its request port has bits.
entity rr_arbiter is
  port (
    clk : in std_logic;
    req : in std_logic_vector;
    gnt : out std_logic_vector);
end entity;

architecture rtl of rr_arbiter is
  signal last : natural range req'range := req'high;
begin
  process (clk)
    variable g : req'subtype;
    variable k : natural;
  begin
    if rising_edge(clk) then
      g := (others => '0');
      for i in 1 to req'length loop
        k := (last + i) mod req'length;
        if req(k) = '1' then
          g(k) := '1';
          last <= k;
          exit;
        end if;
      end loop;
      gnt <= g;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ins : stream_array(0 to N - 1)(data(7 downto 0), user(3 downto 0));
  signal outs : stream_array(0 to N - 1)(data(7 downto 0), user(3 downto 0));
  signal push, pop, full, empty : std_logic_vector(0 to N - 1) := (others => '0');
  signal req, gnt : std_logic_vector(N - 1 downto 0);
  type level_array is array (0 to N - 1) of natural;
  signal levels : level_array;
  signal wide_in, wide_out : stream_t(data(15 downto 0), user(0 downto 0));
  signal wide_push, wide_pop : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  fifos : for i in 0 to N - 1 generate
    u : entity work.fifo
      generic map (DEPTH => 2 + i)
      port map (clk => clk, rst => rst, din => ins(i), push => push(i), pop => pop(i), dout => outs(i),
                full => full(i), empty => empty(i), level => levels(i));
    req(i) <= not empty(i);
    pop(i) <= gnt(i);
  end generate;

  wide : entity work.fifo
    generic map (DEPTH => 8)
    port map (clk => clk, rst => rst, din => wide_in, push => wide_push, pop => wide_pop, dout => wide_out,
              full => open, empty => open, level => open);

  arb : entity work.rr_arbiter port map (clk => clk, req => req, gnt => gnt);

  stim : process
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for k in 0 to 5 loop
      for i in 0 to N - 1 loop
        ins(i) <= (valid => '1', data => std_logic_vector(to_unsigned(16 * i + k, 8)),
                   user => std_logic_vector(to_unsigned(k, 4)), last => to_01(std_logic_vector(to_unsigned(k / 5, 1)))(0));
        push(i) <= '1' when (k + i) mod 2 = 0 else '0';
      end loop;
      wide_in <= (valid => '1', data => x"AB" & std_logic_vector(to_unsigned(k, 8)), user => "1",
                  last => '0');
      wide_push <= '1';
      wait until rising_edge(clk);
    end loop;
    push <= (others => '0');
    wide_push <= '0';
    wide_pop <= '1';
    for k in 0 to 12 loop
      wait until rising_edge(clk);
    end loop;
    done <= true;
    wait;
  end process;

  mon : process (clk)
  begin
    if falling_edge(clk) and rst = '0' then
      for i in 0 to N - 1 loop
        if gnt(i) = '1' then
          report "grant " & integer'image(i) & " " & image(outs(i)) & " levels " &
            integer'image(levels(0)) & integer'image(levels(1)) & integer'image(levels(2)) &
            " full " & to_string(full);
        end if;
      end loop;
      if wide_pop = '1' and wide_out.valid = '1' then
        report "wide " & image(wide_out) & " data'length " & integer'image(wide_out.data'length);
      end if;
    end if;
  end process;
end architecture;
