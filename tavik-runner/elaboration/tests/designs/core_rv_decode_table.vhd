library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv_pkg is
  subtype word_t is std_ulogic_vector(31 downto 0);
  subtype opcode_t is std_ulogic_vector(6 downto 0);
  type alu_op_t is (ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_XOR, ALU_SLL, ALU_SRL, ALU_NOP);
  type ctrl_t is record
    reg_write : std_ulogic;
    mem_read  : std_ulogic;
    mem_write : std_ulogic;
    branch    : std_ulogic;
    use_imm   : std_ulogic;
    alu_op    : alu_op_t;
    illegal   : boolean;
  end record;
  constant ctrl_default : ctrl_t := (reg_write | mem_read | mem_write | branch | use_imm => '0',
                                     alu_op => ALU_NOP, illegal => true);
  type op_entry_t is record
    opcode : opcode_t;
    ctrl   : ctrl_t;
  end record;
  type op_table_t is array (natural range <>) of op_entry_t;
  constant op_table : op_table_t := (
    (7b"0110011", (reg_write => '1', alu_op => ALU_ADD, illegal => false, others => '0')),
    (7b"0010011", (reg_write => '1', use_imm => '1', alu_op => ALU_ADD, illegal => false, others => '0')),
    (7b"0000011", (reg_write => '1', mem_read => '1', use_imm => '1', alu_op => ALU_ADD, illegal => false, others => '0')),
    (7b"0100011", (mem_write => '1', use_imm => '1', alu_op => ALU_ADD, illegal => false, others => '0')),
    (7b"1100011", (branch => '1', alu_op => ALU_SUB, illegal => false, others => '0')));
  function decode(instr : word_t) return ctrl_t;
  function to_string(c : ctrl_t) return string;
end package;

package body rv_pkg is
  function decode(instr : word_t) return ctrl_t is
    alias opcode : std_ulogic_vector(6 downto 0) is instr(6 downto 0);
    alias funct3 : std_ulogic_vector(2 downto 0) is instr(14 downto 12);
    alias funct7 : std_ulogic_vector(6 downto 0) is instr(31 downto 25);
    variable c : ctrl_t := ctrl_default;
  begin
    for i in op_table'range loop
      next when op_table(i).opcode /= opcode;
      c := op_table(i).ctrl;
      exit;
    end loop;
    if opcode = 7b"0110011" or opcode = 7b"0010011" then
      case funct3 is
        when "000" =>
          if opcode = 7b"0110011" and funct7(5) = '1' then c.alu_op := ALU_SUB; end if;
        when "001" => c.alu_op := ALU_SLL;
        when "100" => c.alu_op := ALU_XOR;
        when "101" => c.alu_op := ALU_SRL;
        when "110" => c.alu_op := ALU_OR;
        when "111" => c.alu_op := ALU_AND;
        when others => c := ctrl_default;
      end case;
    end if;
    return c;
  end function;

  function to_string(c : ctrl_t) return string is
  begin
    return "rw=" & to_string(c.reg_write) & " mr=" & to_string(c.mem_read) & " mw=" & to_string(c.mem_write)
      & " br=" & to_string(c.branch) & " imm=" & to_string(c.use_imm) & " op=" & alu_op_t'image(c.alu_op)
      & " ill=" & boolean'image(c.illegal);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.rv_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type prog_t is array (natural range <>) of word_t;
  constant prog : prog_t := (
    x"003100B3",   -- add x1, x2, x3
    x"403100B3",   -- sub x1, x2, x3
    x"00A14093",   -- xori x1, x2, 10
    x"00812083",   -- lw x1, 8(x2)
    x"00112423",   -- sw x1, 8(x2)
    x"00208463",   -- beq
    x"0000007F",   -- illegal
    x"00317133");  -- and
  signal errors : natural := 0;
begin
  process
    variable c : ctrl_t;
    variable ills : natural := 0;
  begin
    for i in prog'range loop
      c := decode(prog(i));
      report integer'image(i) & ": " & to_string(c);
      if c.illegal then ills := ills + 1; end if;
    end loop;
    assert ills = 1 report "wrong illegal count" severity error;
    c := decode(prog(1));
    assert c.alu_op = ALU_SUB and c.reg_write = '1' severity error;
    report "done";
    wait;
  end process;
end architecture;
