-- An instruction decoder bench: masks built from aggregates with ranges and others (both directions,
-- with a choice list and a range from a constant), case statements on slices of the opcode with others
-- and on a concatenation qualified to a subtype, and aggregate targets on the left of assignments.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  subtype word_t is std_logic_vector(15 downto 0);
  subtype nibble_t is std_logic_vector(3 downto 0);
  constant field_hi : natural := 11;
  signal instr : word_t := (others => '0');
  signal cls : string(1 to 5) := "none ";
begin
  decode : process(instr)
    variable top : nibble_t;
  begin
    top := instr(15 downto 12);
    case top is
      when "0000" => cls <= "nop  ";
      when "0001" | "0010" => cls <= "alu  ";
      when "1000" | "1001" | "1010" | "1011" =>
        cls <= "jump ";
      when others =>
        case instr(11 downto 10) is
          when "00" => cls <= "load ";
          when "01" => cls <= "store";
          when others => cls <= "other";
        end case;
    end case;
  end process;

  process
    variable m1 : word_t := (3 downto 1 => '1', others => '0');
    variable m2 : word_t := (field_hi downto 8 => '1', 0 | 15 => '1', others => '0');
    variable asc : std_logic_vector(0 to 7) := (0 to 2 => '1', 6 => 'Z', others => '0');
    variable hi, lo : std_logic_vector(7 downto 0);
    variable b1, b2 : std_logic;
    variable sel : std_logic_vector(2 downto 0);
  begin
    report "m1 " & to_string(m1) & " m2 " & to_string(m2) & " asc " & to_string(asc);
    (hi, lo) := m2;
    report "hi " & to_string(hi) & " lo " & to_string(lo);
    (b1, b2, sel) := std_logic_vector'("10" & "011");
    report "b1 " & std_logic'image(b1) & " b2 " & std_logic'image(b2) & " sel " & to_string(sel);
    for code in 0 to 15 loop
      instr <= (others => '0');
      for b in 0 to 3 loop
        if (code / 2 ** b) mod 2 = 1 then
          instr(12 + b) <= '1';
        end if;
      end loop;
      instr(11 downto 10) <= "01" when code mod 3 = 0 else "11";
      wait for 1 ns;
      report "code " & integer'image(code) & " " & to_string(instr(15 downto 10)) & " " & cls;
    end loop;
    case std_logic_vector'(b1 & b2) is
      when "10" => report "concatenation case 10";
      when others => report "concatenation case other";
    end case;
    wait;
  end process;
end architecture;
