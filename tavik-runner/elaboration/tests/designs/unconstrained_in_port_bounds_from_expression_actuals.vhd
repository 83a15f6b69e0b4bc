-- Unconstrained in ports take their bounds from expression actuals: concatenations, string literals,
-- positional and named aggregates, constants, slices and a call of an operator; non-static ones update after a delta.
library ieee; use ieee.std_logic_1164.all;
entity e is generic (TAG : string := "?"); port (v : in std_logic_vector); end;
architecture a of e is begin
  process (v) begin
    report TAG & " left=" & integer'image(v'left) & " right=" & integer'image(v'right) & " asc=" & boolean'image(v'ascending) & " v=" & to_string(v);
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is
  signal a : std_logic_vector(7 downto 4) := "1100"; signal b : std_logic_vector(1 to 2) := "01";
  signal c : std_logic := '1';
  constant K : std_logic_vector(3 to 5) := "101";
begin
  u1 : entity work.e generic map ("cat") port map (v => a & b);
  u2 : entity work.e generic map ("lit") port map (v => x"0F");
  u3 : entity work.e generic map ("agg") port map (v => (c, '0', c));
  u4 : entity work.e generic map ("catb") port map (v => b & a);
  u5 : entity work.e generic map ("const") port map (v => K);
  u6 : entity work.e generic map ("bitcat") port map (v => c & a);
  u7 : entity work.e generic map ("not") port map (v => not a);
  u8 : entity work.e generic map ("named") port map (v => (5 => c, 6 => '0'));
  u9 : entity work.e generic map ("slice") port map (v => a(6 downto 5));
  process begin a <= "0011"; wait; end process;
end;
