-- Checkers bound to a counter the way benches reuse them: assertions and
-- a passive process in the entity statement part of a checker with no
-- architecture body of its own, port maps with conversion functions on
-- formals and expressions on actuals, open and defaulted ports, and
-- helper functions that declare objects with 'subtype and 'element.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cnt is
  port (clk : in std_logic; en : in std_logic := '1';
        q : buffer unsigned(3 downto 0) := "0000"; io : inout std_logic := 'Z'; tc : out boolean);
end entity;

architecture rtl of cnt is
begin
  process (clk)
  begin
    if rising_edge(clk) and en = '1' then
      q <= q + 1;
    end if;
  end process;
  tc <= q = 15;
  io <= 'H' when q(0) = '1' else 'Z';
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity chk is
  generic (w : positive := 8; name : string := "chk");
  port (clk : in std_logic; d : in std_logic_vector(w - 1 downto 0));
begin
  assert w mod 4 = 0 report name & ": width " & integer'image(w) & " is not a multiple of 4" severity warning;
  no_x : assert now = 0 ns or not is_x(d) report name & ": X on d" severity error;
  sampler : process (clk)
  begin
    if rising_edge(clk) then
      report name & " saw " & to_hstring(d);
    end if;
  end process;
end entity;

architecture passive of chk is
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type word_arr is array (natural range <>) of std_logic_vector;
  signal clk : std_logic := '0';
  signal enable : std_logic := '1';
  signal qa : std_logic_vector(3 downto 0);
  signal qi : integer;
  signal qb : unsigned(3 downto 0);
  signal tca, tcb : boolean;
  signal io : std_logic;
  signal stop : boolean := false;
  signal history : word_arr(0 to 3)(3 downto 0) := (others => "0000");

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : v'subtype;
    variable e : v'element;
  begin
    for i in v'range loop
      e := v(i);
      r(v'left - (i - v'right)) := e;
    end loop;
    return r;
  end function;

  function newest(m : word_arr) return std_logic_vector is
    variable w : m'element;
  begin
    w := m(m'right);
    return w;
  end function;
begin
  clk <= not clk after 5 ns when not stop;
  u1 : entity work.cnt port map (clk => clk, en => enable and '1', std_logic_vector(q) => qa, tc => tca, io => open);
  u2 : entity work.cnt port map (clk => clk, to_integer(q) => qi, tc => tcb, io => io);
  u3 : entity work.cnt port map (clk, q => qb, tc => open);
  c4 : entity work.chk generic map (4, "four") port map (clk, qa);
  c6 : entity work.chk generic map (6, "six") port map (clk, reverse("00" & qa));

  history <= history(1 to 3) & qa when rising_edge(clk);

  process
    variable snapshot : history'subtype;
  begin
    wait for 42 ns;
    enable <= '0';
    wait for 30 ns;
    snapshot := history;
    report "qa " & to_string(qa) & " qi " & integer'image(qi) & " qb " & to_string(qb) & " io " &
      std_logic'image(io) & " tc " & boolean'image(tca) & " newest " & to_string(newest(snapshot)) &
      " oldest reversed " & to_string(reverse(snapshot(0)));
    assert qi = 7 and qb = 7 and qa = "0100" and io = 'H' report "counter outputs" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
