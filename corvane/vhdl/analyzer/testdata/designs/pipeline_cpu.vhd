-- A three-stage pipeline: decode records, pipeline registers as records, forwarding and a
-- hazard stall, a register file as an array of unsigned, an instruction memory generic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv_pkg is
  subtype word_t is unsigned(31 downto 0);
  subtype reg_idx_t is natural range 0 to 31;
  type regfile_t is array (reg_idx_t) of word_t;
  type word_array_t is array (natural range <>) of word_t;
  type alu_op_t is (ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_SLT, ALU_PASS_B);

  type decoded_t is record
    rd, rs1, rs2 : reg_idx_t;
    imm          : word_t;
    use_imm      : boolean;
    op           : alu_op_t;
    writes       : boolean;
    is_load      : boolean;
  end record;

  constant NOP_DECODED : decoded_t := (
    rd => 0, rs1 => 0, rs2 => 0, imm => (others => '0'), use_imm => false,
    op => ALU_ADD, writes => false, is_load => false);

  type ex_reg_t is record
    d      : decoded_t;
    a, b   : word_t;
    valid  : boolean;
  end record;

  type wb_reg_t is record
    rd     : reg_idx_t;
    value  : word_t;
    writes : boolean;
  end record;

  function decode (instr : word_t) return decoded_t;
  function alu (op : alu_op_t; a, b : word_t) return word_t;
end package;

package body rv_pkg is
  function decode (instr : word_t) return decoded_t is
    variable d : decoded_t := NOP_DECODED;
    constant OPCODE : unsigned(6 downto 0) := instr(6 downto 0);
    constant FUNCT3 : unsigned(2 downto 0) := instr(14 downto 12);
  begin
    d.rd  := to_integer(instr(11 downto 7));
    d.rs1 := to_integer(instr(19 downto 15));
    d.rs2 := to_integer(instr(24 downto 20));
    case OPCODE is
      when "0010011" =>
        d.imm := unsigned(resize(signed(instr(31 downto 20)), 32));
        d.use_imm := true;
        d.writes := true;
        d.op := ALU_ADD when FUNCT3 = "000" else ALU_AND when FUNCT3 = "111" else ALU_OR;
      when "0110011" =>
        d.writes := true;
        d.op := ALU_SUB when instr(30) = '1' else ALU_ADD;
      when "0110111" =>
        d.imm := instr(31 downto 12) & x"000";
        d.use_imm := true;
        d.writes := true;
        d.op := ALU_PASS_B;
      when "0000011" =>
        d.imm := unsigned(resize(signed(instr(31 downto 20)), 32));
        d.use_imm := true;
        d.writes := true;
        d.is_load := true;
      when others =>
        null;
    end case;
    if d.rd = 0 then
      d.writes := false;
    end if;
    return d;
  end function;

  function alu (op : alu_op_t; a, b : word_t) return word_t is
  begin
    case op is
      when ALU_ADD    => return a + b;
      when ALU_SUB    => return a - b;
      when ALU_AND    => return a and b;
      when ALU_OR     => return a or b;
      when ALU_SLT    =>
        if signed(a) < signed(b) then
          return to_unsigned(1, 32);
        end if;
        return (31 downto 0 => '0');
      when ALU_PASS_B => return b;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity pipeline_cpu is
  generic (PROGRAM : word_array_t := (x"00500093", x"00308113", x"002081B3", x"40110233"));
  port (
    clk, rst : in  std_logic;
    dbg_reg  : in  reg_idx_t;
    dbg_val  : out word_t;
    stalled  : out std_logic
  );
end entity;

architecture rtl of pipeline_cpu is
  signal pc      : natural range 0 to PROGRAM'length := 0;
  signal regs    : regfile_t := (others => (others => '0'));
  signal ex      : ex_reg_t := (d => NOP_DECODED, a => (others => '0'), b => (others => '0'), valid => false);
  signal wb      : wb_reg_t := (rd => 0, value => (others => '0'), writes => false);
  signal id_dec  : decoded_t;
  signal stall   : boolean;

  function forward (idx : reg_idx_t; rf : regfile_t; w : wb_reg_t) return word_t is
  begin
    if w.writes and w.rd = idx then
      return w.value;
    end if;
    return rf(idx);
  end function;
begin
  id_dec <= decode(PROGRAM(PROGRAM'low + pc)) when pc < PROGRAM'length else NOP_DECODED;
  stall <= ex.valid and ex.d.is_load and ex.d.writes and
           (ex.d.rd = id_dec.rs1 or (ex.d.rd = id_dec.rs2 and not id_dec.use_imm));
  stalled <= '1' when stall else '0';

  process (clk)
    variable a, b : word_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= 0;
        ex.valid <= false;
        wb.writes <= false;
      else
        -- write back
        if wb.writes then
          regs(wb.rd) <= wb.value;
        end if;
        -- execute
        wb.rd <= ex.d.rd;
        wb.writes <= ex.valid and ex.d.writes;
        wb.value <= alu(ex.d.op, ex.a, ex.b) when not ex.d.is_load else ex.a + ex.d.imm;
        -- decode
        if stall then
          ex.valid <= false;
        else
          a := forward(id_dec.rs1, regs, wb);
          b := id_dec.imm when id_dec.use_imm else forward(id_dec.rs2, regs, wb);
          ex <= (d => id_dec, a => a, b => b, valid => pc < PROGRAM'length);
          if pc < PROGRAM'length then
            pc <= pc + 1;
          end if;
        end if;
      end if;
    end if;
  end process;

  dbg_val <= regs(dbg_reg);
end architecture;
