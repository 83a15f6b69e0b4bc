library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_pkg is
  type alu_op_t is (OP_ADD, OP_SUB, OP_MUL, OP_AND, OP_OR, OP_XOR, OP_SHL, OP_SHR, OP_SATADD, OP_SATSUB);
  subtype word_t is signed(15 downto 0);

  type alu_flags_t is record
    zero     : std_logic;
    negative : std_logic;
    overflow : std_logic;   -- wrapped, or for the saturating operations clamped
  end record;

  -- The operation a mnemonic names, and whether it names one.
  procedure parse_op(name : in string; op : out alu_op_t; ok : out boolean);
  function flags_image(f : alu_flags_t) return string;
end package;

package body alu_pkg is
  procedure parse_op(name : in string; op : out alu_op_t; ok : out boolean) is
  begin
    ok := true;
    for o in alu_op_t loop
      if alu_op_t'image(o) = "op_" & name then
        op := o;
        return;
      end if;
    end loop;
    ok := false;
    op := OP_ADD;
  end procedure;

  function flags_image(f : alu_flags_t) return string is
  begin
    return std_logic'image(f.zero)(2) & std_logic'image(f.negative)(2) & std_logic'image(f.overflow)(2);
  end function;
end package body;
