-- A tiny assembler: instruction words built from fields, for boot ROMs and tests.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

package rv_asm_pkg is
  function r_type(funct7 : std_ulogic_vector(6 downto 0); rs2, rs1 : natural;
                  funct3 : std_ulogic_vector(2 downto 0); rd : natural; op : opcode_t) return word_t;
  function i_type(imm : integer; rs1 : natural; funct3 : std_ulogic_vector(2 downto 0);
                  rd : natural; op : opcode_t) return word_t;
  function s_type(imm : integer; rs2, rs1 : natural; funct3 : std_ulogic_vector(2 downto 0)) return word_t;
  function b_type(offset : integer; rs2, rs1 : natural; funct3 : std_ulogic_vector(2 downto 0)) return word_t;

  function asm_add(rd, rs1, rs2 : natural) return word_t;
  function asm_sub(rd, rs1, rs2 : natural) return word_t;
  function asm_xor(rd, rs1, rs2 : natural) return word_t;
  function asm_slt(rd, rs1, rs2 : natural) return word_t;
  function asm_sltu(rd, rs1, rs2 : natural) return word_t;
  function asm_addi(rd, rs1 : natural; imm : integer) return word_t;
  function asm_andi(rd, rs1 : natural; imm : integer) return word_t;
  function asm_srai(rd, rs1 : natural; shamt : natural) return word_t;
  function asm_srli(rd, rs1 : natural; shamt : natural) return word_t;
  function asm_slli(rd, rs1 : natural; shamt : natural) return word_t;
  function asm_lw(rd, rs1 : natural; imm : integer) return word_t;
  function asm_sw(rs2, rs1 : natural; imm : integer) return word_t;
  function asm_beq(rs1, rs2 : natural; offset : integer) return word_t;
  function asm_bne(rs1, rs2 : natural; offset : integer) return word_t;
  function asm_bge(rs1, rs2 : natural; offset : integer) return word_t;
  function asm_lui(rd : natural; imm20 : natural) return word_t;
  function asm_jal(rd : natural; offset : integer) return word_t;
  function asm_jalr(rd, rs1 : natural; imm : integer) return word_t;
  constant ASM_HALT : word_t;
end package rv_asm_pkg;

package body rv_asm_pkg is
  function reg(n : natural) return std_ulogic_vector is
  begin
    return std_ulogic_vector(to_unsigned(n, 5));
  end function;

  function r_type(funct7 : std_ulogic_vector(6 downto 0); rs2, rs1 : natural;
                  funct3 : std_ulogic_vector(2 downto 0); rd : natural; op : opcode_t) return word_t is
  begin
    return funct7 & reg(rs2) & reg(rs1) & funct3 & reg(rd) & op;
  end function;

  function i_type(imm : integer; rs1 : natural; funct3 : std_ulogic_vector(2 downto 0);
                  rd : natural; op : opcode_t) return word_t is
  begin
    return std_ulogic_vector(to_signed(imm, 12)) & reg(rs1) & funct3 & reg(rd) & op;
  end function;

  function s_type(imm : integer; rs2, rs1 : natural; funct3 : std_ulogic_vector(2 downto 0)) return word_t is
    constant i : std_ulogic_vector(11 downto 0) := std_ulogic_vector(to_signed(imm, 12));
  begin
    return i(11 downto 5) & reg(rs2) & reg(rs1) & funct3 & i(4 downto 0) & OP_STORE;
  end function;

  function b_type(offset : integer; rs2, rs1 : natural; funct3 : std_ulogic_vector(2 downto 0)) return word_t is
    constant i : std_ulogic_vector(12 downto 0) := std_ulogic_vector(to_signed(offset, 13));
  begin
    return i(12) & i(10 downto 5) & reg(rs2) & reg(rs1) & funct3 & i(4 downto 1) & i(11) & OP_BRANCH;
  end function;

  function asm_add(rd, rs1, rs2 : natural) return word_t is
  begin
    return r_type("0000000", rs2, rs1, "000", rd, OP_REG);
  end function;

  function asm_sub(rd, rs1, rs2 : natural) return word_t is
  begin
    return r_type("0100000", rs2, rs1, "000", rd, OP_REG);
  end function;

  function asm_xor(rd, rs1, rs2 : natural) return word_t is
  begin
    return r_type("0000000", rs2, rs1, "100", rd, OP_REG);
  end function;

  function asm_slt(rd, rs1, rs2 : natural) return word_t is
  begin
    return r_type("0000000", rs2, rs1, "010", rd, OP_REG);
  end function;

  function asm_sltu(rd, rs1, rs2 : natural) return word_t is
  begin
    return r_type("0000000", rs2, rs1, "011", rd, OP_REG);
  end function;

  function asm_addi(rd, rs1 : natural; imm : integer) return word_t is
  begin
    return i_type(imm, rs1, "000", rd, OP_IMM);
  end function;

  function asm_andi(rd, rs1 : natural; imm : integer) return word_t is
  begin
    return i_type(imm, rs1, "111", rd, OP_IMM);
  end function;

  function asm_srai(rd, rs1 : natural; shamt : natural) return word_t is
  begin
    return r_type("0100000", shamt, rs1, "101", rd, OP_IMM);
  end function;

  function asm_srli(rd, rs1 : natural; shamt : natural) return word_t is
  begin
    return r_type("0000000", shamt, rs1, "101", rd, OP_IMM);
  end function;

  function asm_slli(rd, rs1 : natural; shamt : natural) return word_t is
  begin
    return r_type("0000000", shamt, rs1, "001", rd, OP_IMM);
  end function;

  function asm_lw(rd, rs1 : natural; imm : integer) return word_t is
  begin
    return i_type(imm, rs1, "010", rd, OP_LOAD);
  end function;

  function asm_sw(rs2, rs1 : natural; imm : integer) return word_t is
  begin
    return s_type(imm, rs2, rs1, "010");
  end function;

  function asm_beq(rs1, rs2 : natural; offset : integer) return word_t is
  begin
    return b_type(offset, rs2, rs1, "000");
  end function;

  function asm_bne(rs1, rs2 : natural; offset : integer) return word_t is
  begin
    return b_type(offset, rs2, rs1, "001");
  end function;

  function asm_bge(rs1, rs2 : natural; offset : integer) return word_t is
  begin
    return b_type(offset, rs2, rs1, "101");
  end function;

  function asm_lui(rd : natural; imm20 : natural) return word_t is
  begin
    return std_ulogic_vector(to_unsigned(imm20, 20)) & reg(rd) & OP_LUI;
  end function;

  function asm_jal(rd : natural; offset : integer) return word_t is
    constant i : std_ulogic_vector(20 downto 0) := std_ulogic_vector(to_signed(offset, 21));
  begin
    return i(20) & i(10 downto 1) & i(11) & i(19 downto 12) & reg(rd) & OP_JAL;
  end function;

  function asm_jalr(rd, rs1 : natural; imm : integer) return word_t is
  begin
    return i_type(imm, rs1, "000", rd, OP_JALR);
  end function;

  constant ASM_HALT : word_t := asm_jal(0, 0);
end package body rv_asm_pkg;
