-- Unconstrained ports associated element by element: the index range runs in the index subtype's direction
-- over the choices, and a slice formal may be associated with a slice of the other direction.
library ieee; use ieee.std_logic_1164.all;
entity e is port (v : in std_logic_vector; w : out std_logic_vector); end;
architecture a of e is begin
  process begin
    report "v'left=" & integer'image(v'left) & " v'right=" & integer'image(v'right) & " asc=" & boolean'image(v'ascending) & " v=" & to_string(v)
      & " w'left=" & integer'image(w'left) & " w'right=" & integer'image(w'right) & " wasc=" & boolean'image(w'ascending);
    w <= v; wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is
  signal a, b : std_logic := '1'; signal c : std_logic_vector(1 downto 0) := "01";
  signal x : std_logic_vector(7 downto 4); signal y : std_logic;
begin
  u : entity work.e port map (v(3) => a, v(2) => '0', v(0 to 1) => c, w(4 to 6) => x(6 downto 4), w(7) => y);
  process begin wait for 1 ns; report "x=" & to_string(x) & " y=" & std_logic'image(y); wait; end process;
end;
