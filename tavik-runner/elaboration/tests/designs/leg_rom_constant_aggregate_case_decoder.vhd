library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  type rom_t is array (0 to 15) of std_logic_vector(6 downto 0);
  constant seg_rom : rom_t := (
    "0111111", "0000110", "1011011", "1001111",
    "1100110", "1101101", "1111101", "0000111",
    "1111111", "1101111", others => "1000000");
  signal digit : std_logic_vector(3 downto 0) := "0000";
  signal seg_rom_out, seg_case_out : std_logic_vector(6 downto 0);
begin
  seg_rom_out <= seg_rom(conv_integer(digit));

  process (digit)
  begin
    case digit is
      when "0000" => seg_case_out <= "0111111";
      when "0001" => seg_case_out <= "0000110";
      when "0010" => seg_case_out <= "1011011";
      when "0011" => seg_case_out <= "1001111";
      when "0100" => seg_case_out <= "1100110";
      when "0101" => seg_case_out <= "1101101";
      when "0110" => seg_case_out <= "1111101";
      when "0111" => seg_case_out <= "0000111";
      when "1000" => seg_case_out <= "1111111";
      when "1001" => seg_case_out <= "1101111";
      when others => seg_case_out <= "1000000";
    end case;
  end process;

  process
    variable agree : integer := 0;
  begin
    for i in 0 to 15 loop
      digit <= conv_std_logic_vector(i, 4);
      wait for 1 ns;
      if seg_rom_out = seg_case_out then
        agree := agree + 1;
      else
        report "disagree at " & integer'image(i);
      end if;
      if i = 3 or i = 12 then
        report "digit " & integer'image(i) & " segments " & to_string(seg_rom_out);
      end if;
    end loop;
    report "agree " & integer'image(agree) & " of 16";
    wait;
  end process;
end architecture;
