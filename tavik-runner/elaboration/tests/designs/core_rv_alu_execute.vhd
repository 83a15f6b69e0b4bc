library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  subtype word is std_ulogic_vector(31 downto 0);

  function imm_i(instr : word) return signed is
  begin
    return resize(signed(instr(31 downto 20)), 32);
  end function;

  function imm_s(instr : word) return signed is
  begin
    return resize(signed(instr(31 downto 25) & instr(11 downto 7)), 32);
  end function;

  function imm_b(instr : word) return signed is
  begin
    return resize(signed(instr(31) & instr(7) & instr(30 downto 25) & instr(11 downto 8) & '0'), 32);
  end function;

  function alu(f3 : std_ulogic_vector(2 downto 0); alt : std_ulogic; a, b : word) return word is
    variable shamt : natural range 0 to 31;
  begin
    shamt := to_integer(unsigned(b(4 downto 0)));
    case f3 is
      when "000" =>
        if alt = '1' then return word(unsigned(a) - unsigned(b)); end if;
        return word(unsigned(a) + unsigned(b));
      when "001" => return word(shift_left(unsigned(a), shamt));
      when "010" => if signed(a) < signed(b) then return 32x"1"; else return 32x"0"; end if;
      when "011" => if unsigned(a) < unsigned(b) then return 32x"1"; else return 32x"0"; end if;
      when "100" => return a xor b;
      when "101" =>
        if alt = '1' then return word(shift_right(signed(a), shamt)); end if;
        return a srl shamt;
      when "110" => return a or b;
      when "111" => return a and b;
      when others => return (others => 'X');
    end case;
  end function;

  type regs_t is array (0 to 31) of word;
  type prog_t is array (natural range <>) of word;
  constant prog : prog_t := (
    x"FFB00093",   -- addi x1, x0, -5
    x"00300113",   -- addi x2, x0, 3
    x"002081B3",   -- add  x3, x1, x2
    x"40208233",   -- sub  x4, x1, x2
    x"0020A2B3",   -- slt  x5, x1, x2
    x"0020B333",   -- sltu x6, x1, x2
    x"4020D3B3",   -- sra  x7, x1, x2
    x"0020D433",   -- srl  x8, x1, x2
    x"00209493",   -- slli x9, x1, 2
    x"0FF0F513",   -- andi x10, x1, 255
    x"00112623",   -- sw (immediate only)
    x"FE209EE3");  -- bne (immediate only)
begin
  process
    variable regs : regs_t := (others => (others => '0'));
    variable instr : word;
    variable b : word;
    variable rd : natural;
  begin
    for pc in prog'range loop
      instr := prog(pc);
      rd := to_integer(unsigned(instr(11 downto 7)));
      case instr(6 downto 0) is
        when 7x"13" =>
          b := word(imm_i(instr));
          if instr(14 downto 12) = "101" or instr(14 downto 12) = "001" then
            regs(rd) := alu(instr(14 downto 12), instr(30), regs(to_integer(unsigned(instr(19 downto 15)))), b);
          else
            regs(rd) := alu(instr(14 downto 12), '0', regs(to_integer(unsigned(instr(19 downto 15)))), b);
          end if;
        when 7x"33" =>
          regs(rd) := alu(instr(14 downto 12), instr(30), regs(to_integer(unsigned(instr(19 downto 15)))),
                          regs(to_integer(unsigned(instr(24 downto 20)))));
        when 7x"23" =>
          report "store offset " & integer'image(to_integer(imm_s(instr)));
          next;
        when 7x"63" =>
          report "branch offset " & integer'image(to_integer(imm_b(instr)));
          exit;
        when others =>
          report "illegal" severity error;
      end case;
      regs(0) := (others => '0');
      report "x" & integer'image(rd) & " = " & to_hstring(regs(rd)) & " (" & integer'image(to_integer(signed(regs(rd)))) & ")";
    end loop;
    assert regs(3) = x"FFFFFFFE" and regs(5) = 32x"1" and regs(6) = 32x"0" severity failure;
    wait;
  end process;
end architecture;
