library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv_pkg is
  type kind_t is (K_ALU, K_ALUI, K_LOAD, K_STORE, K_BRANCH, K_JAL, K_LUI, K_ILLEGAL);
  subtype instr_t is std_logic_vector(15 downto 0);
  function classify(i : instr_t) return kind_t;
  function sext(v : std_logic_vector; n : positive) return signed;
  type regs_t is array (0 to 15) of signed(15 downto 0);
end package;

package body rv_pkg is
  function classify(i : instr_t) return kind_t is
  begin
    case? i(15 downto 12) is
      when "00--" => return K_ALU;
      when "010-" => return K_ALUI;
      when "0110" => return K_LOAD;
      when "0111" => return K_STORE;
      when "10--" => return K_BRANCH;
      when "1100" => return K_JAL;
      when "1101" => return K_LUI;
      when others => return K_ILLEGAL;
    end case?;
  end function;

  function sext(v : std_logic_vector; n : positive) return signed is
  begin
    return resize(signed(v), n);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type prog_t is array (natural range <>) of instr_t;
  -- ALU: 00ff dddd ssss tttt (ff: add sub and sra); ALUI: 010f dddd iiiiiiii (f: addi, slli)
  constant PROG : prog_t := (
    instr_t'("0100" & x"1" & x"F9"),      -- addi r1, -7
    instr_t'("0100" & x"2" & x"05"),      -- addi r2, 5
    instr_t'("0001" & x"3" & x"12"),      -- sub r3 = r1 - r2 = -12
    instr_t'("0011" & x"4" & x"32"),      -- sra r4 = r3 >> 5? (r2 = 5) -> -1
    instr_t'("0101" & x"5" & x"03"),      -- slli r5 = r5 << 3 (0)
    instr_t'("0100" & x"5" & x"7F"),      -- addi r5, 127
    instr_t'("0101" & x"5" & x"04"),      -- slli r5 <<= 4 = 0x7F0
    instr_t'("0010" & x"6" & x"53"),      -- and r6 = r5 and r3
    instr_t'("1101" & x"7" & x"AB"),      -- lui r7 = 0xAB00
    instr_t'("1000" & x"1" & x"2F"),      -- branch (ignored here)
    instr_t'("1110" & x"0" & x"00"),      -- illegal
    instr_t'("1111" & x"0" & x"00"));     -- illegal
  signal regs : regs_t := (others => (others => '0'));
begin
  process
    variable r      : regs_t := (others => (others => '0'));
    variable k      : kind_t;
    variable d, s, t: natural range 0 to 15;
    variable imm    : signed(15 downto 0);
    variable illegal: natural := 0;
    variable seen   : string(1 to PROG'length);
  begin
    for pc in PROG'range loop
      k := classify(PROG(pc));
      d := to_integer(unsigned(PROG(pc)(11 downto 8)));
      s := to_integer(unsigned(PROG(pc)(7 downto 4)));
      t := to_integer(unsigned(PROG(pc)(3 downto 0)));
      imm := sext(PROG(pc)(7 downto 0), 16);
      seen(pc + 1) := kind_t'image(k)(3);
      case k is
        when K_ALU =>
          case PROG(pc)(13 downto 12) is
            when "00" => r(d) := r(s) + r(t);
            when "01" => r(d) := r(s) - r(t);
            when "10" => r(d) := r(s) and r(t);
            when others => r(d) := shift_right(r(s), to_integer(r(t)));
          end case;
        when K_ALUI =>
          r(d) := r(d) + imm when PROG(pc)(12) = '0' else r(d) sll to_integer(imm);
        when K_LUI =>
          r(d) := signed(instr_t'(PROG(pc)(7 downto 0) & x"00"));
        when K_ILLEGAL =>
          illegal := illegal + 1;
        when others =>
          null;
      end case;
      assert std_match(PROG(pc), "1-------------00") or k /= K_ILLEGAL
        report "illegal instruction " & to_hstring(PROG(pc)) & " at " & integer'image(pc) severity warning;
    end loop;
    regs <= r;
    wait for 1 ns;
    for i in 1 to 7 loop
      report "r" & integer'image(i) & " = " & integer'image(to_integer(regs(i))) & " (" & to_hstring(regs(i)) & ")";
    end loop;
    report "kinds " & seen & ", illegal " & integer'image(illegal);
    assert regs(3) = -12 and regs(4) = -1 and regs(5) = 16#7F0# and regs(7) = signed'(x"AB00")
      report "wrong results" severity error;
    std.env.finish;
  end process;
end architecture;
