library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable a : unsigned(3 downto 0) := "0111";
    variable b : unsigned(1 downto 0) := "10";
    variable sa : signed(3 downto 0) := "1110";
    variable sb : signed(3 downto 0) := "0001";
    variable va : std_logic_vector(3 downto 0) := "0111";
    variable vb : std_logic_vector(1 downto 0) := "10";
  begin
    report "u max=" & to_string(maximum(a, b)) & " min=" & to_string(minimum(a, b));
    report "s max=" & to_string(maximum(sa, sb)) & " min=" & to_string(minimum(sa, sb));
    report "v max=" & to_string(maximum(va, vb)) & " min=" & to_string(minimum(va, vb));
    report "b max=" & to_string(maximum(bit_vector'("0111"), bit_vector'("10")));
    report "u>" & boolean'image(a > b) & " v>" & boolean'image(va > vb) & " s<" & boolean'image(sa < sb);
    report "red u=" & to_string(maximum(a)) & " red v=" & to_string(minimum(va));
    wait;
  end process;
end architecture;
