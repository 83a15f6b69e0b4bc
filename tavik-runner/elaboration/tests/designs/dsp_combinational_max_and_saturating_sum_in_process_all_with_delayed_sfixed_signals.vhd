-- combinational saturating adder and comparator tree in process(all), delayed sfixed signals, slices of calls
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;

entity max3 is
  port (a, b, c : in sfixed(2 downto -5);
        sum : out sfixed(2 downto -5);
        mx : out sfixed(2 downto -5);
        sel : out std_logic_vector(1 downto 0));
end entity;

architecture comb of max3 is
begin
  process (all)
  begin
    sum <= resize(a + b + c, sum, fixed_saturate, fixed_truncate);
    if (a ?>= b) = '1' and a >= c then
      mx <= a; sel <= "00";
    elsif b >= c then
      mx <= b; sel <= "01";
    else
      mx <= c; sel <= "10";
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b, c, s, m : sfixed(2 downto -5) := (others => '0');
  signal m_late, m_trans : sfixed(2 downto -5);
  signal sel : std_logic_vector(1 downto 0);
  signal top2 : std_logic_vector(1 downto 0);
begin
  dut : entity work.max3 port map (a, b, c, s, m, sel);
  m_late <= reject 2 ns inertial m after 5 ns;
  m_trans <= transport m after 5 ns;
  top2 <= to_slv(m)(7 downto 6);
  mon : process (m_late)
  begin
    if now > 0 ns then
      report "m_late " & to_string(m_late) & " at " & time'image(now) & " event on sign " & boolean'image(m_late(2)'event);
    end if;
  end process;
  process
  begin
    a <= to_sfixed(1.5, a); b <= to_sfixed(-2.25, b); c <= to_sfixed(3.0, c);
    wait for 10 ns;
    report "sum " & to_string(s) & " max " & to_string(m) & " sel " & to_string(sel) & " top " & to_string(top2);
    a <= to_sfixed(3.5, a);
    wait for 1 ns;
    a <= to_sfixed(-1.0, a);
    wait for 10 ns;
    report "sum " & to_string(s) & " max " & to_string(m) & " sel " & to_string(sel) & " trans " & to_string(m_trans);
    b <= to_sfixed(3.96875, b); c <= to_sfixed(3.96875, c);
    wait for 10 ns;
    report "sum " & to_string(s) & " max " & to_string(m) & " sel " & to_string(sel) & " last_event " & time'image(m'last_event);
    wait for 3 ns;
    b <= to_sfixed(-4.0, b); c <= to_sfixed(-4.0, c); a <= to_sfixed(-4.0, a);
    wait for 10 ns;
    report "sum " & to_string(s) & " max " & to_string(m) & " sel " & to_string(sel) & " stable " & boolean'image(m'stable(5 ns));
    wait;
  end process;
end architecture;
