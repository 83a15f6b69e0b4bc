library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package mat_pkg is
  type mat_t is array (natural range <>, natural range <>) of signed(15 downto 0);
  function mul(a, b : mat_t) return mat_t;
end package;
package body mat_pkg is
  function mul(a, b : mat_t) return mat_t is
    variable r : mat_t(a'range(1), b'range(2));
    variable acc : signed(31 downto 0);
  begin
    for i in a'range(1) loop
      for j in b'range(2) loop
        acc := (others => '0');
        for k in a'range(2) loop
          acc := acc + a(i, k) * b(k, j);
        end loop;
        r(i, j) := resize(acc, 16);
      end loop;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;
entity mat_mac is
  generic (N : positive := 3);
  port (clk : in std_logic; a, b : in mat_t(0 to N - 1, 0 to N - 1); c : out mat_t(0 to N - 1, 0 to N - 1));
end entity;
architecture rtl of mat_mac is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      c <= mul(a, b);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant N : positive := 3;
  signal clk : std_logic := '0';
  signal a, b, c : mat_t(0 to N - 1, 0 to N - 1) := (others => (others => (others => '0')));
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.mat_mac generic map (N) port map (clk, a, b, c);
  process
    variable tr : integer := 0;
  begin
    for it in 0 to 99 loop
      for i in 0 to N - 1 loop
        for j in 0 to N - 1 loop
          a(i, j) <= to_signed((it + i * 3 + j) mod 17 - 8, 16);
          b(i, j) <= to_signed((it * 2 + i + j * 5) mod 13 - 6, 16);
        end loop;
      end loop;
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      wait for 1 ns;
      for i in 0 to N - 1 loop
        tr := tr + to_integer(c(i, i));
      end loop;
      if it = 7 then
        report "c(0,0)=" & integer'image(to_integer(c(0, 0))) & " c(1,2)=" & integer'image(to_integer(c(1, 2))) & " c'length(2)=" & integer'image(c'length(2));
      end if;
    end loop;
    report "trace sum " & integer'image(tr);
    stop <= true;
    wait;
  end process;
end architecture;
