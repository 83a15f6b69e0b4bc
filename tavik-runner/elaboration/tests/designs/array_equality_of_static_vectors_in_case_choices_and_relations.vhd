-- Array "=" and "/=" on vectors of static length: case alternatives on std_logic_vector slices of a signal
-- (metavalues going to others), slices of opposite directions, integer arrays, and a 9-element vector.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type int_arr is array (natural range <>) of integer;
  signal word : std_logic_vector(11 downto 0) := x"000";
  signal up : std_logic_vector(0 to 3) := "0000";
  signal ints : int_arr(1 to 3) := (1, 2, 3);
  signal wide : std_logic_vector(8 downto 0) := (others => '0');
  signal decoded : natural;
begin
  decode : process (word) begin
    case word(11 downto 8) is
      when "0000" => decoded <= 0;
      when "0001" => decoded <= 1;
      when "0010" => decoded <= 2;
      when "0011" => decoded <= 3;
      when "0100" => decoded <= 4;
      when "0101" => decoded <= 5;
      when "0110" => decoded <= 6;
      when "0111" => decoded <= 7;
      when "1000" => decoded <= 8;
      when "1001" | "1010" => decoded <= 9;
      when others => decoded <= 99;
    end case;
  end process;

  check : process
    variable other : int_arr(0 to 2);
  begin
    for k in 0 to 12 loop
      word <= std_logic_vector(to_unsigned(k, 4)) & x"A5";
      up <= std_logic_vector(to_unsigned(k, 4));
      wait for 1 ns;
      report "k=" & integer'image(k) & " decoded=" & integer'image(decoded) &
             " same=" & boolean'image(word(11 downto 8) = up) &
             " differ=" & boolean'image(word(3 downto 0) /= up);
    end loop;
    word <= "X001" & x"00";
    wait for 1 ns;
    report "metavalue decoded=" & integer'image(decoded) & " eq=" & boolean'image(word(11 downto 8) = "X001");
    word <= "-001" & x"00";
    wait for 1 ns;
    report "dont care decoded=" & integer'image(decoded) & " eq=" & boolean'image(word(11 downto 8) = "0001");
    other := (1, 2, 3);
    report "ints equal=" & boolean'image(ints = other);
    other(2) := 16#10003#;
    report "ints top differ=" & boolean'image(ints /= other) & " equal=" & boolean'image(ints = other);
    wide <= "100000000";
    wait for 1 ns;
    report "wide first=" & boolean'image(wide = "100000000") & " last=" & boolean'image(wide = "000000001");
    wide <= "000000001";
    wait for 1 ns;
    report "wide last=" & boolean'image(wide = "000000001") & " ne=" & boolean'image(wide /= "000000001");
    wait;
  end process;
end architecture;
