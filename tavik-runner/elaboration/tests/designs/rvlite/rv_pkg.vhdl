-- Core-wide types, constants and helpers of the rvlite core.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv_pkg is
  constant XLEN  : positive := 32;
  constant NREGS : positive := 32;

  subtype word_t is std_ulogic_vector(XLEN - 1 downto 0);
  subtype reg_addr_t is std_ulogic_vector(4 downto 0);
  type word_array_t is array (natural range <>) of word_t;
  subtype regfile_t is word_array_t(0 to NREGS - 1);

  subtype opcode_t is std_ulogic_vector(6 downto 0);
  constant OP_LUI    : opcode_t := "0110111";
  constant OP_AUIPC  : opcode_t := "0010111";
  constant OP_JAL    : opcode_t := "1101111";
  constant OP_JALR   : opcode_t := "1100111";
  constant OP_BRANCH : opcode_t := "1100011";
  constant OP_LOAD   : opcode_t := "0000011";
  constant OP_STORE  : opcode_t := "0100011";
  constant OP_IMM    : opcode_t := "0010011";
  constant OP_REG    : opcode_t := "0110011";

  type alu_op_t is (ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_XOR, ALU_SLT, ALU_SLTU,
                    ALU_SLL, ALU_SRL, ALU_SRA, ALU_PASS_B);
  type branch_t is (BR_NONE, BR_EQ, BR_NE, BR_LT, BR_GE, BR_LTU, BR_GEU, BR_JAL, BR_JALR);
  type wb_sel_t is (WB_ALU, WB_MEM, WB_PC4);

  type ctrl_t is record
    alu_op    : alu_op_t;
    src_a_pc  : boolean;
    src_b_imm : std_ulogic;
    reg_write : std_ulogic;
    mem_read  : std_ulogic;
    mem_write : std_ulogic;
    branch    : branch_t;
    wb_sel    : wb_sel_t;
    illegal   : boolean;
  end record;

  constant CTRL_NOP : ctrl_t := (alu_op => ALU_ADD, src_a_pc => false, src_b_imm => '0',
                                 reg_write => '0', mem_read => '0', mem_write => '0',
                                 branch => BR_NONE, wb_sel => WB_ALU, illegal => false);

  type decoded_t is record
    ctrl : ctrl_t;
    rd   : reg_addr_t;
    rs1  : reg_addr_t;
    rs2  : reg_addr_t;
    imm  : word_t;
  end record;

  function clog2(n : positive) return natural;
  function sext(v : std_ulogic_vector; width : positive) return std_ulogic_vector;
  function imm_i(instr : word_t) return word_t;
  function imm_s(instr : word_t) return word_t;
  function imm_b(instr : word_t) return word_t;
  function imm_u(instr : word_t) return word_t;
  function imm_j(instr : word_t) return word_t;
  function branch_taken(kind : branch_t; a, b : word_t) return boolean;
end package rv_pkg;
