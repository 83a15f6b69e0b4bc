library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package isa_pkg is
  constant ACC_W : positive := 16;
  constant ADDR_W : positive := 8;
  subtype word_t is std_logic_vector(15 downto 0);
  subtype acc_t is unsigned(ACC_W - 1 downto 0);
  subtype opcode_t is std_logic_vector(3 downto 0);

  type op_t is (OP_NOP, OP_LDI, OP_LDA, OP_STA, OP_ADD, OP_SUB, OP_ADDI, OP_SUBI, OP_AND, OP_OR, OP_XOR,
    OP_JMP, OP_JZ, OP_JNZ, OP_OUT, OP_HLT);

  type instr_t is record
    op      : op_t;
    operand : unsigned(11 downto 0);
  end record;

  type word_array is array (natural range <>) of word_t;

  function decode(w : word_t) return instr_t;
  function encode(op : op_t; operand : natural := 0) return word_t;
  function disassemble(w : word_t) return string;
  function uses_memory(op : op_t) return boolean;
end package;

package body isa_pkg is
  function decode(w : word_t) return instr_t is
  begin
    return (op => op_t'val(to_integer(unsigned(w(15 downto 12)))), operand => unsigned(w(11 downto 0)));
  end function;

  function encode(op : op_t; operand : natural := 0) return word_t is
  begin
    return std_logic_vector(to_unsigned(op_t'pos(op), 4)) & std_logic_vector(to_unsigned(operand, 12));
  end function;

  function disassemble(w : word_t) return string is
    constant i : instr_t := decode(w);
    constant name : string := op_t'image(i.op);
  begin
    case i.op is
      when OP_NOP | OP_OUT | OP_HLT => return name(4 to name'high);
      when others => return name(4 to name'high) & " " & to_hstring(i.operand);
    end case;
  end function;

  function uses_memory(op : op_t) return boolean is
  begin
    return op = OP_LDA or op = OP_ADD or op = OP_SUB or op = OP_AND or op = OP_OR or op = OP_XOR;
  end function;
end package body;
