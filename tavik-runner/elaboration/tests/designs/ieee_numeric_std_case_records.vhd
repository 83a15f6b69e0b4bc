-- numeric_std types in the places designs put them: case statements on unsigned selectors and case?
-- with '-' choices, arrays and records of signed and unsigned, aggregates with others, type conversions
-- between the closely related vector types, u_unsigned elements, and a generate loop over to_unsigned
-- constants decoding an address.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  subtype word is unsigned(7 downto 0);
  type word_array is array (natural range <>) of word;
  type sample is record
    re, im : signed(5 downto 0);
    tag : u_unsigned(2 downto 0);
  end record;
  type sample_array is array (0 to 2) of sample;
  signal addr : unsigned(1 downto 0) := "00";
  signal selects : std_logic_vector(3 downto 0);
begin
  decode : for i in 0 to 3 generate
    constant mine : unsigned(1 downto 0) := to_unsigned(i, 2);
  begin
    selects(i) <= '1' when addr = mine else '0';
  end generate;

  process
    variable table : word_array(0 to 3) := (0 => x"10", 3 => x"F0", others => (others => '1'));
    variable samples : sample_array := (others => (re => to_signed(-3, 6), im => "000001", tag => "000"));
    variable op : unsigned(3 downto 0);
    variable text : string(1 to 3);
    variable s : signed(7 downto 0);
    variable v : std_logic_vector(7 downto 0);
    variable uv : std_ulogic_vector(7 downto 0);
  begin
    for i in 0 to 15 loop
      op := to_unsigned(i, 4);
      case op is
        when "0000" => text := "nop";
        when "0001" | "0010" => text := "ld ";
        when x"F" => text := "hlt";
        when others => text := "alu";
      end case;
      case? std_logic_vector(op) is
        when "1---" => report integer'image(i) & " " & text & " high";
        when "01-1" => report integer'image(i) & " " & text & " odd";
        when others => null;
      end case?;
    end loop;
    for i in samples'range loop
      samples(i).re := samples(i).re + to_signed(i * 5, 6);
      samples(i).im := resize(-samples(i).im * to_signed(i, 3) + 1, 6);
      samples(i).tag := to_unsigned(i + 5, 3);
    end loop;
    for i in samples'range loop
      report "sample " & integer'image(to_integer(samples(i).re)) & " " & to_string(samples(i).im)
        & " " & to_string(samples(i).tag);
    end loop;
    table(1) := table(0) + table(3);
    table(2) := shift_right(table(2), 4) xor table(1);
    report "table " & to_hstring(table(0)) & " " & to_hstring(table(1)) & " " & to_hstring(table(2))
      & " " & to_hstring(table(3));
    -- closely related conversions keep the bits and change the reading
    v := "10000001";
    s := signed(v);
    uv := std_ulogic_vector(unsigned(s));
    report "conv " & integer'image(to_integer(s)) & " " & integer'image(to_integer(unsigned(v))) & " "
      & to_string(uv) & " " & integer'image(to_integer(signed(uv(3 downto 0)))) & " "
      & to_string(std_logic_vector(resize(s, 10)));
    for i in 0 to 3 loop
      addr <= to_unsigned(i, 2);
      wait for 1 ns;
      report "sel " & to_string(selects);
    end loop;
    wait;
  end process;
end architecture;
