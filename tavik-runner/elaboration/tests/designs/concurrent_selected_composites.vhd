library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal a, b : std_logic := '0';
  signal y : integer;
  subtype pair is std_logic_vector(1 downto 0);
  constant BOTH : pair := "11";
  type rec is record f : integer; g : boolean; end record;
  signal r : rec;
  signal v : std_logic_vector(7 downto 0);
begin
  with pair'(a & b) select y <= 0 when "00", 1 when "01", 2 when "10", 3 when BOTH, -1 when others;
  with a select r <= (1, true) when '1', (0, false) when others;
  with b select v <= x"AA" when '1', (others => '0') when others;
  process begin
    wait for 1 ns; report integer'image(y) & " " & integer'image(r.f) & " " & boolean'image(r.g);
    a <= '1'; wait for 1 ns; report integer'image(y) & " " & integer'image(r.f) & " " & boolean'image(r.g);
    b <= '1'; wait for 1 ns; report integer'image(y) & " " & to_hstring(v);
    a <= 'X'; wait for 1 ns; report integer'image(y);
    wait;
  end process;
end;
