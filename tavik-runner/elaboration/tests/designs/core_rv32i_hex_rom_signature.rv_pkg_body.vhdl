library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package body rv_pkg is
  function log2ceil(n : natural) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function bool_to_sl(b : boolean) return std_ulogic is
  begin
    if b then
      return '1';
    end if;
    return '0';
  end function;

  function or_reduce(v : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;

  function max(a, b : natural) return natural is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end function;

  function to_slv(n : natural; w : positive) return std_ulogic_vector is
  begin
    return std_ulogic_vector(to_unsigned(n, w));
  end function;

  function decode(insn : word_t) return ctrl_t is
    variable c : ctrl_t := CTRL_NOP;
    alias opcode : std_ulogic_vector(6 downto 0) is insn(6 downto 0);
  begin
    c.rd := to_integer(unsigned(insn(11 downto 7)));
    c.rs1 := to_integer(unsigned(insn(19 downto 15)));
    c.rs2 := to_integer(unsigned(insn(24 downto 20)));
    c.funct3 := insn(14 downto 12);
    c.imm := std_ulogic_vector(resize(signed(insn(31 downto 20)), 32));
    case opcode is
      when OP_LUI =>
        c.imm := insn(31 downto 12) & x"000";
        c.wb_sel := WB_IMM;
        c.reg_we := true;
      when OP_AUIPC =>
        c.imm := insn(31 downto 12) & x"000";
        c.wb_sel := WB_PCIMM;
        c.reg_we := true;
      when OP_JAL =>
        c.imm := (31 downto 20 => insn(31)) & insn(19 downto 12) & insn(20) & insn(30 downto 21) & '0';
        c.wb_sel := WB_PC4;
        c.reg_we := true;
        c.jump := true;
      when OP_JALR =>
        c.wb_sel := WB_PC4;
        c.reg_we := true;
        c.jump_reg := true;
        c.alu_src := SRC_IMM;
      when OP_BRANCH =>
        c.imm := (31 downto 12 => insn(31)) & insn(7) & insn(30 downto 25) & insn(11 downto 8) & '0';
        c.branch := true;
      when OP_LOAD =>
        c.alu_src := SRC_IMM;
        c.wb_sel := WB_MEM;
        c.reg_we := true;
        c.mem_re := true;
        c.funct3 := F3_ADD;
      when OP_STORE =>
        c.imm := std_ulogic_vector(resize(signed(std_ulogic_vector'(insn(31 downto 25) & insn(11 downto 7))), 32));
        c.alu_src := SRC_IMM;
        c.mem_we := true;
        c.funct3 := F3_ADD;
      when OP_IMM =>
        c.alu_src := SRC_IMM;
        c.reg_we := true;
        if insn(14 downto 12) = F3_SR then
          c.alt := insn(30);
        end if;
      when OP_REG =>
        c.reg_we := true;
        c.alt := insn(30);
      when others =>
        c.illegal := true;
    end case;
    if c.rd = 0 then
      c.reg_we := false;
    end if;
    return c;
  end function;

  function alu(f3 : funct3_t; alt : std_ulogic; a, b : word_t) return word_t is
    variable shamt : natural range 0 to 31;
  begin
    shamt := to_integer(unsigned(b(4 downto 0)));
    case f3 is
      when F3_ADD =>
        if alt = '1' then
          return std_ulogic_vector(unsigned(a) - unsigned(b));
        else
          return std_ulogic_vector(unsigned(a) + unsigned(b));
        end if;
      when F3_SLL => return std_ulogic_vector(shift_left(unsigned(a), shamt));
      when F3_SLT => return (31 downto 1 => '0') & bool_to_sl(signed(a) < signed(b));
      when F3_SLTU => return (31 downto 1 => '0') & bool_to_sl(unsigned(a) < unsigned(b));
      when F3_XOR => return a xor b;
      when F3_SR =>
        if alt = '1' then
          return std_ulogic_vector(shift_right(signed(a), shamt));
        else
          return std_ulogic_vector(shift_right(unsigned(a), shamt));
        end if;
      when F3_OR => return a or b;
      when F3_AND => return a and b;
      when others => return (others => 'X');
    end case;
  end function;

  function branch_taken(f3 : funct3_t; a, b : word_t) return boolean is
  begin
    case f3 is
      when "000" => return a = b;
      when "001" => return a /= b;
      when "100" => return signed(a) < signed(b);
      when "101" => return signed(a) >= signed(b);
      when "110" => return unsigned(a) < unsigned(b);
      when "111" => return unsigned(a) >= unsigned(b);
      when others => return false;
    end case;
  end function;
end package body;
