library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv_pkg is
  subtype word_t is std_ulogic_vector(31 downto 0);
  subtype opcode_t is std_ulogic_vector(6 downto 0);
  subtype funct3_t is std_ulogic_vector(2 downto 0);

  constant OP_LUI    : opcode_t := "0110111";
  constant OP_AUIPC  : opcode_t := "0010111";
  constant OP_JAL    : opcode_t := "1101111";
  constant OP_JALR   : opcode_t := "1100111";
  constant OP_BRANCH : opcode_t := "1100011";
  constant OP_LOAD   : opcode_t := "0000011";
  constant OP_STORE  : opcode_t := "0100011";
  constant OP_IMM    : opcode_t := "0010011";
  constant OP_REG    : opcode_t := "0110011";

  constant F3_ADD  : funct3_t := "000";
  constant F3_SLL  : funct3_t := "001";
  constant F3_SLT  : funct3_t := "010";
  constant F3_SLTU : funct3_t := "011";
  constant F3_XOR  : funct3_t := "100";
  constant F3_SR   : funct3_t := "101";
  constant F3_OR   : funct3_t := "110";
  constant F3_AND  : funct3_t := "111";

  type alu_src_t is (SRC_REG, SRC_IMM);
  type wb_sel_t is (WB_ALU, WB_MEM, WB_PC4, WB_IMM, WB_PCIMM);

  type ctrl_t is record
    rd       : natural range 0 to 31;
    rs1, rs2 : natural range 0 to 31;
    imm      : word_t;
    funct3   : funct3_t;
    alt      : std_ulogic;
    alu_src  : alu_src_t;
    wb_sel   : wb_sel_t;
    reg_we   : boolean;
    mem_re   : boolean;
    mem_we   : boolean;
    branch   : boolean;
    jump     : boolean;
    jump_reg : boolean;
    illegal  : boolean;
  end record;

  constant CTRL_NOP : ctrl_t := (rd => 0, rs1 => 0, rs2 => 0, imm => (others => '0'),
    funct3 => F3_ADD, alt => '0', alu_src => SRC_REG, wb_sel => WB_ALU, reg_we => false,
    mem_re => false, mem_we => false, branch => false, jump => false, jump_reg => false,
    illegal => false);

  type regs_t is array (0 to 31) of std_ulogic_vector(31 downto 0);

  function log2ceil(n : natural) return natural;
  function bool_to_sl(b : boolean) return std_ulogic;
  function or_reduce(v : std_ulogic_vector) return std_ulogic;
  function max(a, b : natural) return natural;
  function to_slv(n : natural; w : positive) return std_ulogic_vector;

  function decode(insn : word_t) return ctrl_t;
  function alu(f3 : funct3_t; alt : std_ulogic; a, b : word_t) return word_t;
  function branch_taken(f3 : funct3_t; a, b : word_t) return boolean;
end package;
