-- Unconstrained in ports associated with null slices and an empty string: the ports keep the actuals' bounds.
library ieee; use ieee.std_logic_1164.all;
entity e is port (v : in std_logic_vector; n : out natural); end;
architecture a of e is begin
  n <= v'length;
  process begin report "null? " & boolean'image(v'length = 0) & " left=" & integer'image(v'left) & " right=" & integer'image(v'right); wait; end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is
  signal a : std_logic_vector(7 downto 0) := x"FF";
  signal n1, n2, n3 : natural;
  constant LO : integer := 3;
begin
  u1 : entity work.e port map (v => a(LO - 1 downto LO), n => n1);
  u2 : entity work.e port map (v => "", n => n2);
  u3 : entity work.e port map (v => a(7 downto 8), n => n3);
  process begin wait for 1 ns; report integer'image(n1) & integer'image(n2) & integer'image(n3); wait; end process;
end;
