library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal word : std_logic_vector(15 downto 0) := x"1234";
  alias hi : std_logic_vector(7 downto 0) is word(15 downto 8);
  alias asc : std_logic_vector(0 to 15) is word;
  alias nib : std_logic_vector(3 downto 0) is word(3 downto 0);
  type pair_t is record a : integer; b : std_logic; end record;
  signal pr : pair_t := (1, '0');
  signal cnt : natural := 0;
begin
  process (pr.b)
  begin
    cnt <= cnt + 1;
  end process;
  process
  begin
    report "hi " & to_hstring(hi) & " asc(0) " & std_logic'image(asc(0)) & " asc(3) " & std_logic'image(asc(3)) &
           " asc(0 to 3) " & to_string(asc(0 to 3)) & " nib " & to_hstring(nib) & " asc'left " & integer'image(asc'left);
    asc(12 to 15) <= "1111";
    hi <= x"AB";
    wait for 1 ns;
    report "word " & to_hstring(word) & " driving " & boolean'image(word'driving) & " driving_value " & to_hstring(word'driving_value);
    pr.a <= 5;
    wait for 1 ns;
    report "pr " & integer'image(pr.a) & " last_value.a " & integer'image(pr'last_value.a) & " cnt " & integer'image(cnt);
    pr.b <= '1';
    wait on pr.b;
    wait for 0 ns;
    report "after b: cnt " & integer'image(cnt) & " pr'event " & boolean'image(pr'event) & " pr.b'last_event " & time'image(pr.b'last_event);
    word <= word(7 downto 0) & word(15 downto 8);
    wait for 1 ns;
    report "swapped " & to_hstring(word) & " rotated " & to_hstring(word rol 4) & " sra " & to_string(bit_vector'(x"80") sra 2);
    wait;
  end process;
end architecture;
