-- Types, constants and helpers of a small accumulator CPU.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_pkg is
  constant DATA_WIDTH : positive := 16;
  constant ADDR_WIDTH : positive := 8;

  subtype word_t is std_ulogic_vector(DATA_WIDTH - 1 downto 0);
  subtype addr_t is unsigned(ADDR_WIDTH - 1 downto 0);

  type opcode_t is (OP_NOP, OP_LOAD, OP_STORE, OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_JMP, OP_JZ, OP_HALT);

  type instruction_t is record
    opcode  : opcode_t;
    operand : addr_t;
  end record instruction_t;

  type flags_t is record
    zero     : boolean;
    negative : boolean;
    carry    : std_ulogic;
  end record;

  constant NO_FLAGS : flags_t := (zero => false, negative => false, carry => '0');

  type register_file_t is array (natural range <>) of word_t;
  type program_t is array (natural range <>) of instruction_t;

  function decode(bits : std_ulogic_vector(3 downto 0)) return opcode_t;
  function encode(op : opcode_t) return std_ulogic_vector;
  function is_jump(op : opcode_t) return boolean;
  procedure update_flags(signal flags : out flags_t; value : in word_t; carry : in std_ulogic);
  function to_hex(value : std_ulogic_vector) return string;

  constant NOP_INSTRUCTION : instruction_t := (opcode => OP_NOP, operand => (others => '0'));
end package cpu_pkg;

package body cpu_pkg is
  function decode(bits : std_ulogic_vector(3 downto 0)) return opcode_t is
    variable index : natural;
  begin
    if is_x(bits) then
      return OP_NOP;
    end if;
    index := to_integer(unsigned(bits));
    if index > opcode_t'pos(opcode_t'high) then
      return OP_HALT;
    end if;
    return opcode_t'val(index);
  end function decode;

  function encode(op : opcode_t) return std_ulogic_vector is
  begin
    return std_ulogic_vector(to_unsigned(opcode_t'pos(op), 4));
  end function;

  function is_jump(op : opcode_t) return boolean is
  begin
    case op is
      when OP_JMP | OP_JZ => return true;
      when others => return false;
    end case;
  end function is_jump;

  procedure update_flags(signal flags : out flags_t; value : in word_t; carry : in std_ulogic) is
  begin
    flags.zero <= value = (value'range => '0');
    flags.negative <= value(value'left) = '1';
    flags.carry <= carry;
  end procedure update_flags;

  function to_hex(value : std_ulogic_vector) return string is
    constant DIGITS : string(1 to 16) := "0123456789ABCDEF";
    constant NIBBLES : natural := (value'length + 3) / 4;
    variable padded : std_ulogic_vector(NIBBLES * 4 - 1 downto 0) := (others => '0');
    variable result : string(1 to NIBBLES);
    variable nibble : unsigned(3 downto 0);
  begin
    padded(value'length - 1 downto 0) := value;
    for i in 0 to NIBBLES - 1 loop
      nibble := unsigned(padded(i * 4 + 3 downto i * 4));
      if is_x(std_ulogic_vector(nibble)) then
        result(NIBBLES - i) := 'X';
      else
        result(NIBBLES - i) := DIGITS(to_integer(nibble) + 1);
      end if;
    end loop;
    return result;
  end function to_hex;
end package body cpu_pkg;
