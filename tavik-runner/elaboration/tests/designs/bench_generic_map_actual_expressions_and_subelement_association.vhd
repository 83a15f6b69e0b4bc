library ieee;
use ieee.std_logic_1164.all;
entity e is
  generic (W : integer := 0; R : real := 0.0; T : time := 0 ns; S : string := "s"; V : std_logic_vector := "0";
           U : std_logic_vector(3 downto 0) := "0000");
end entity;
architecture a of e is
begin
  process begin
    report "W=" & integer'image(W) & " R=" & real'image(R) & " T=" & time'image(T) & " S=" & S
      & " V=" & to_string(V) & " V'left=" & integer'image(V'left) & " U=" & to_string(U);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture s of tb is
  constant N : natural := 3;
  constant K : std_logic_vector(7 downto 4) := "1100";
begin
  u1 : entity work.e generic map (W => integer(2.7), R => real(N) / 4.0, T => N * 1 ns + 500 ps, S => (1 to 3 => 'a'),
                                  V => "10" & "01", U => (others => '1'));
  u2 : entity work.e generic map (W => -N, S => string'("x") & character'val(66), V => K, U => K);
  u3 : entity work.e generic map (V => K(6 downto 5), U(3) => '1', U(2 downto 0) => "010");
  u4 : entity work.e generic map (V => std_logic_vector'("ZZ"), S => integer'image(N * 100), T => 1 us / N);
end architecture;
