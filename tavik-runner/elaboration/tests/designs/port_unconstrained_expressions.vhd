library ieee;
use ieee.std_logic_1164.all;

entity show is
  generic (delay : time);
  port (x : in std_logic_vector);
end entity show;

architecture rtl of show is
begin
  process
  begin
    wait for delay;
    report "x'left=" & integer'image(x'left) & " x'right=" & integer'image(x'right) & " x=" & to_string(x);
    wait on x;
    report "x=" & to_string(x) & " at " & time'image(now);
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity pair is
  port (p : in std_logic_vector(1 downto 0));
end entity pair;

architecture rtl of pair is
begin
  process (p)
  begin
    report "p=" & to_string(p);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  component show is
    generic (delay : time);
    port (x : in std_logic_vector);
  end component show;
  signal a : std_logic_vector(3 downto 0) := "1010";
  signal b : std_logic_vector(1 to 2) := "01";
  signal cnt : unsigned(5 downto 2) := "0110";
begin
  -- Unconstrained ports take the bounds of the expression's value and follow it.
  u1 : component show generic map (1 ns) port map (x => a & b);
  u2 : entity work.show generic map (2 ns) port map (x => inertial std_logic_vector(cnt));
  u3 : entity work.show generic map (3 ns) port map (x => not a);
  -- Parts of a port driven by expressions.
  u4 : entity work.pair port map (p(1) => a(3) xor a(0), p(0) => not b(2));

  process
  begin
    wait for 500 ps;
    a <= "0011";
    cnt <= cnt + 1;
    wait for 5 ns;
    a <= "1001";
    b <= "10";
    cnt <= cnt + 1;
    wait;
  end process;
end architecture sim;
