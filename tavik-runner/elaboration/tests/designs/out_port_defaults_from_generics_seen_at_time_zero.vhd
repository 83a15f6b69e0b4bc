-- Out ports with defaults computed from generics, one of a generic type, associated with slices and single
-- elements of signals that have initial values of their own: the actuals show the ports' defaults at time 0.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity e is
  generic (W : positive; V : natural; type T; INIT : T);
  port (q : out std_logic_vector(W-1 downto 0) := std_logic_vector(to_unsigned(V, W)); tq : out T := INIT; z : out std_logic_vector(0 to 1) := "ZZ");
end;
architecture a of e is begin
  process begin wait for 1 ns; q <= (others => '1'); wait; end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is
  signal big : std_logic_vector(7 downto 0) := x"AA";
  signal r : real := 1.5;
  signal zz : std_logic_vector(3 downto 0) := "0101";
begin
  u : entity work.e generic map (W => 4, V => 9, T => real, INIT => 2.25) port map (q => big(5 downto 2), tq => r, z(0) => zz(3), z(1) => zz(0));
  process begin
    report "t0 big=" & to_string(big) & " r=" & real'image(r) & " zz=" & to_string(zz);
    wait for 0 ns; report "d1 big=" & to_string(big);
    wait for 2 ns; report "2ns big=" & to_string(big); wait;
  end process;
end;
