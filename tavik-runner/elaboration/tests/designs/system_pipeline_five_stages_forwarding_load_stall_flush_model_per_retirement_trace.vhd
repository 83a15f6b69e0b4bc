-- A five-stage pipelined processor of a 16-bit instruction set: fetch, decode, execute, memory and
-- write back, with forwarding from the memory and write-back stages, a stall for a load followed by a
-- use of its register, and a flush of the two younger instructions when a branch or jump resolves in
-- execute. The bench runs an instruction-set model (procedures over variables) beside the pipeline and
-- compares every retired instruction with it, writes a trace through textio, and at the end compares
-- the data memories.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package isa is
  type opcode_t is (ADD, SUB, AND_OP, OR_OP, XOR_OP, SLT, ADDI, LW, SW, BEQ, BNE, LUI, JAL, JR, SHL, HALT);
  subtype instr_t is std_logic_vector(15 downto 0);
  subtype data_t is signed(15 downto 0);
  subtype reg_index_t is natural range 0 to 7;
  type rom_t is array (0 to 255) of instr_t;
  type dmem_t is array (0 to 255) of data_t;
  type regs_t is array (reg_index_t) of data_t;

  type decoded_t is record
    op         : opcode_t;
    rd, rs, rt : reg_index_t;
    imm        : data_t;
  end record;

  -- What an instruction does when it leaves the pipeline, for the comparison with the model.
  type retire_t is record
    valid  : boolean;
    pc     : natural range 0 to 255;
    op     : opcode_t;
    we     : boolean;
    rd     : reg_index_t;
    value  : data_t;
    store  : boolean;
    addr   : natural range 0 to 255;
    data   : data_t;
  end record;
  constant NO_RETIRE : retire_t := (valid => false, pc => 0, op => HALT, we => false, rd => 0,
                                    value => (others => '0'), store => false, addr => 0,
                                    data => (others => '0'));

  function r_type(op : opcode_t; rd, rs, rt : reg_index_t) return instr_t;
  function i_type(op : opcode_t; rd, rs : reg_index_t; imm : integer) return instr_t;
  function u_type(op : opcode_t; rd : reg_index_t; imm : integer) return instr_t;
  function decode(i : instr_t) return decoded_t;
  function alu(op : opcode_t; a, b : data_t; imm : data_t) return data_t;
  function writes_register(op : opcode_t) return boolean;
  function reads_rs(op : opcode_t) return boolean;
  function reads_rt(op : opcode_t) return boolean;
  function reads_rd(op : opcode_t) return boolean;
  constant NOP : instr_t;
end package;

package body isa is
  constant NOP : instr_t := (others => '0');

  function r_type(op : opcode_t; rd, rs, rt : reg_index_t) return instr_t is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(op), 4)) & std_logic_vector(to_unsigned(rd, 3))
           & std_logic_vector(to_unsigned(rs, 3)) & std_logic_vector(to_unsigned(rt, 3)) & "000";
  end function;

  function i_type(op : opcode_t; rd, rs : reg_index_t; imm : integer) return instr_t is
  begin
    assert imm >= -32 and imm <= 31 report "immediate " & integer'image(imm) & " needs more than 6 bits"
      severity failure;
    return std_logic_vector(to_unsigned(opcode_t'pos(op), 4)) & std_logic_vector(to_unsigned(rd, 3))
           & std_logic_vector(to_unsigned(rs, 3)) & std_logic_vector(to_signed(imm, 6));
  end function;

  function u_type(op : opcode_t; rd : reg_index_t; imm : integer) return instr_t is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(op), 4)) & std_logic_vector(to_unsigned(rd, 3))
           & std_logic_vector(to_signed(imm, 9));
  end function;

  function decode(i : instr_t) return decoded_t is
    variable d : decoded_t;
  begin
    d.op := opcode_t'val(to_integer(unsigned(i(15 downto 12))));
    d.rd := to_integer(unsigned(i(11 downto 9)));
    d.rs := to_integer(unsigned(i(8 downto 6)));
    d.rt := to_integer(unsigned(i(5 downto 3)));
    case d.op is
      when LUI | JAL => d.imm := resize(signed(i(8 downto 0)), 16);
      when others => d.imm := resize(signed(i(5 downto 0)), 16);
    end case;
    return d;
  end function;

  function alu(op : opcode_t; a, b : data_t; imm : data_t) return data_t is
  begin
    case op is
      when ADD => return a + b;
      when SUB => return a - b;
      when AND_OP => return a and b;
      when OR_OP => return a or b;
      when XOR_OP => return a xor b;
      when SLT =>
        if a < b then
          return to_signed(1, 16);
        else
          return to_signed(0, 16);
        end if;
      when ADDI | LW | SW => return a + imm;
      when LUI => return shift_left(imm, 7);
      when SHL => return shift_left(a, to_integer(unsigned(imm(3 downto 0))));
      when others => return (others => '0');
    end case;
  end function;

  function writes_register(op : opcode_t) return boolean is
  begin
    return op /= SW and op /= BEQ and op /= BNE and op /= JR and op /= HALT;
  end function;

  function reads_rs(op : opcode_t) return boolean is
  begin
    return op /= LUI and op /= JAL and op /= HALT;
  end function;

  function reads_rt(op : opcode_t) return boolean is
  begin
    return op = ADD or op = SUB or op = AND_OP or op = OR_OP or op = XOR_OP or op = SLT;
  end function;

  function reads_rd(op : opcode_t) return boolean is
  begin
    return op = SW or op = BEQ or op = BNE;
  end function;
end package body;

-- Register file: two read ports, one write port; a write shows on the read ports in the same cycle.
library ieee;
use ieee.std_logic_1164.all;
use work.isa.all;

entity regfile is
  port (
    clk        : in std_logic;
    ra, rb     : in reg_index_t;
    qa, qb     : out data_t;
    we         : in boolean;
    wa         : in reg_index_t;
    wd         : in data_t);
end entity;

architecture rtl of regfile is
  signal regs : regs_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) and we and wa /= 0 then
      regs(wa) <= wd;
    end if;
  end process;
  qa <= wd when we and wa /= 0 and wa = ra else regs(ra);
  qb <= wd when we and wa /= 0 and wa = rb else regs(rb);
end architecture;

-- Data memory: combinational read, write on the clock edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa.all;

entity data_memory is
  port (
    clk      : in std_logic;
    addr     : in natural range 0 to 255;
    we       : in boolean;
    wd       : in data_t;
    rd       : out data_t;
    contents : out dmem_t);
end entity;

architecture rtl of data_memory is
  signal mem : dmem_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) and we then
      mem(addr) <= wd;
    end if;
  end process;
  rd <= mem(addr);
  contents <= mem;
end architecture;

-- Hazard unit: a load in execute whose destination the instruction in decode reads stalls decode.
library ieee;
use ieee.std_logic_1164.all;
use work.isa.all;

entity hazard_unit is
  port (
    id_valid : in boolean;
    id       : in decoded_t;
    ex_valid : in boolean;
    ex_op    : in opcode_t;
    ex_rd    : in reg_index_t;
    stall    : out boolean);
end entity;

architecture rtl of hazard_unit is
begin
  stall <= id_valid and ex_valid and ex_op = LW and ex_rd /= 0
           and ((reads_rs(id.op) and id.rs = ex_rd) or (reads_rt(id.op) and id.rt = ex_rd)
                or (reads_rd(id.op) and id.rd = ex_rd));
end architecture;

-- Forwarding: the newest value of a register among the memory and write-back stages.
library ieee;
use ieee.std_logic_1164.all;
use work.isa.all;

entity forward_unit is
  port (
    reg        : in reg_index_t;
    from_reg   : in data_t;
    mem_valid  : in boolean;
    mem_writes : in boolean;
    mem_rd     : in reg_index_t;
    mem_value  : in data_t;
    wb_valid   : in boolean;
    wb_writes  : in boolean;
    wb_rd      : in reg_index_t;
    wb_value   : in data_t;
    operand    : out data_t);
end entity;

architecture rtl of forward_unit is
begin
  operand <= mem_value when mem_valid and mem_writes and mem_rd = reg and reg /= 0 else
             wb_value when wb_valid and wb_writes and wb_rd = reg and reg /= 0 else
             from_reg;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa.all;

entity cpu is
  generic (PROGRAM : rom_t);
  port (
    clk, rst : in std_logic;
    retire   : out retire_t;
    memory   : out dmem_t;
    stalls   : out natural;
    flushes  : out natural;
    halted   : out boolean);
end entity;

architecture pipelined of cpu is
  type if_id_t is record
    valid : boolean;
    pc    : natural range 0 to 255;
    instr : instr_t;
  end record;
  type id_ex_t is record
    valid : boolean;
    pc    : natural range 0 to 255;
    d     : decoded_t;
    a, b, c : data_t;        -- values of rs, rt and rd read in decode
  end record;
  type ex_mem_t is record
    valid  : boolean;
    pc     : natural range 0 to 255;
    op     : opcode_t;
    rd     : reg_index_t;
    result : data_t;
    store  : data_t;
  end record;
  type mem_wb_t is record
    valid  : boolean;
    pc     : natural range 0 to 255;
    op     : opcode_t;
    rd     : reg_index_t;
    value  : data_t;
    addr   : natural range 0 to 255;
    store  : data_t;
  end record;
  constant EMPTY_IF : if_id_t := (valid => false, pc => 0, instr => NOP);
  constant EMPTY_ID : id_ex_t := (valid => false, pc => 0, d => decode(NOP), others => (others => '0'));
  constant EMPTY_EX : ex_mem_t := (valid => false, pc => 0, op => ADD, rd => 0, others => (others => '0'));
  constant EMPTY_MEM : mem_wb_t := (valid => false, pc => 0, op => ADD, rd => 0, addr => 0,
                                    others => (others => '0'));

  signal pc : natural range 0 to 255 := 0;
  signal stopped : boolean := false;
  signal if_id : if_id_t := EMPTY_IF;
  signal id_ex : id_ex_t := EMPTY_ID;
  signal ex_mem : ex_mem_t := EMPTY_EX;
  signal mem_wb : mem_wb_t := EMPTY_MEM;

  signal id_d : decoded_t;
  signal qa, qb, qc : data_t;
  signal stall : boolean;
  signal fwd_a, fwd_b, fwd_c : data_t;
  signal redirect : boolean;
  signal target : natural range 0 to 255;
  signal mem_addr : natural range 0 to 255;
  signal mem_read : data_t;
  signal wb_value : data_t;
  signal wb_we : boolean;
  signal stall_count, flush_count : natural := 0;
begin
  -- decode and register reads (the third read, of rd, shares the second port's file through a copy)
  id_d <= decode(if_id.instr);
  regs_ab : entity work.regfile
    port map (clk => clk, ra => id_d.rs, rb => id_d.rt, qa => qa, qb => qb, we => wb_we, wa => mem_wb.rd,
              wd => wb_value);
  regs_c : entity work.regfile
    port map (clk => clk, ra => id_d.rd, rb => 0, qa => qc, qb => open, we => wb_we, wa => mem_wb.rd,
              wd => wb_value);

  hazards : entity work.hazard_unit
    port map (id_valid => if_id.valid, id => id_d, ex_valid => id_ex.valid, ex_op => id_ex.d.op,
              ex_rd => id_ex.d.rd, stall => stall);

  forward_a : entity work.forward_unit
    port map (reg => id_ex.d.rs, from_reg => id_ex.a, mem_valid => ex_mem.valid,
              mem_writes => writes_register(ex_mem.op) and ex_mem.op /= LW, mem_rd => ex_mem.rd,
              mem_value => ex_mem.result, wb_valid => mem_wb.valid, wb_writes => wb_we, wb_rd => mem_wb.rd,
              wb_value => wb_value, operand => fwd_a);
  forward_b : entity work.forward_unit
    port map (reg => id_ex.d.rt, from_reg => id_ex.b, mem_valid => ex_mem.valid,
              mem_writes => writes_register(ex_mem.op) and ex_mem.op /= LW, mem_rd => ex_mem.rd,
              mem_value => ex_mem.result, wb_valid => mem_wb.valid, wb_writes => wb_we, wb_rd => mem_wb.rd,
              wb_value => wb_value, operand => fwd_b);
  forward_c : entity work.forward_unit
    port map (reg => id_ex.d.rd, from_reg => id_ex.c, mem_valid => ex_mem.valid,
              mem_writes => writes_register(ex_mem.op) and ex_mem.op /= LW, mem_rd => ex_mem.rd,
              mem_value => ex_mem.result, wb_valid => mem_wb.valid, wb_writes => wb_we, wb_rd => mem_wb.rd,
              wb_value => wb_value, operand => fwd_c);

  -- branch and jump resolution in execute
  resolve : process (all)
    variable next_pc : integer;
  begin
    redirect <= false;
    target <= 0;
    if id_ex.valid then
      next_pc := id_ex.pc + 1 + to_integer(id_ex.d.imm);
      case id_ex.d.op is
        when BEQ =>
          if fwd_c = fwd_a then
            redirect <= true;
            target <= next_pc mod 256;
          end if;
        when BNE =>
          if fwd_c /= fwd_a then
            redirect <= true;
            target <= next_pc mod 256;
          end if;
        when JAL =>
          redirect <= true;
          target <= next_pc mod 256;
        when JR =>
          redirect <= true;
          target <= to_integer(unsigned(fwd_a(7 downto 0)));
        when HALT =>
          redirect <= true;
          target <= id_ex.pc;
        when others => null;
      end case;
    end if;
  end process;

  mem_addr <= to_integer(unsigned(ex_mem.result(7 downto 0)));
  dmem : entity work.data_memory
    port map (clk => clk, addr => mem_addr, we => ex_mem.valid and ex_mem.op = SW, wd => ex_mem.store,
              rd => mem_read, contents => memory);

  wb_we <= mem_wb.valid and writes_register(mem_wb.op);
  wb_value <= mem_wb.value;

  stages : process (clk)
    variable result : data_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= 0;
        stopped <= false;
        if_id <= EMPTY_IF;
        id_ex <= EMPTY_ID;
        ex_mem <= EMPTY_EX;
        mem_wb <= EMPTY_MEM;
      else
        -- write back is the regfile's edge; memory
        if ex_mem.op = LW then
          result := mem_read;
        else
          result := ex_mem.result;
        end if;
        mem_wb <= (valid => ex_mem.valid, pc => ex_mem.pc, op => ex_mem.op, rd => ex_mem.rd, value => result,
                   addr => mem_addr, store => ex_mem.store);
        -- execute
        if id_ex.d.op = JAL then
          result := to_signed(id_ex.pc + 1, 16);
        else
          result := alu(id_ex.d.op, fwd_a, fwd_b, id_ex.d.imm);
        end if;
        ex_mem <= (valid => id_ex.valid, pc => id_ex.pc, op => id_ex.d.op, rd => id_ex.d.rd,
                   result => result, store => fwd_c);
        if id_ex.valid and id_ex.d.op = HALT then
          stopped <= true;
        end if;
        -- decode, fetch
        if redirect then
          flush_count <= flush_count + 1;
          id_ex <= EMPTY_ID;
          if_id <= EMPTY_IF;
          pc <= target;
        elsif stall then
          stall_count <= stall_count + 1;
          id_ex <= EMPTY_ID;
        else
          id_ex <= (valid => if_id.valid, pc => if_id.pc, d => id_d, a => qa, b => qb, c => qc);
          if stopped then
            if_id <= EMPTY_IF;
          else
            if_id <= (valid => true, pc => pc, instr => PROGRAM(pc));
            pc <= (pc + 1) mod 256;
          end if;
        end if;
      end if;
    end if;
  end process;

  retire <= (valid => mem_wb.valid, pc => mem_wb.pc, op => mem_wb.op, we => wb_we and mem_wb.rd /= 0,
             rd => mem_wb.rd, value => mem_wb.value, store => mem_wb.op = SW, addr => mem_wb.addr,
             data => mem_wb.store) when mem_wb.valid else NO_RETIRE;
  stalls <= stall_count;
  flushes <= flush_count;
  halted <= mem_wb.valid and mem_wb.op = HALT;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.isa.all;

entity tb is
  generic (TRACE : natural := 24; SEED : integer := 13);
end entity;

architecture bench of tb is
  constant PROGRAM : rom_t := (
    0  => i_type(ADDI, 1, 0, 16),        -- base
    1  => i_type(ADDI, 2, 0, 8),         -- n
    2  => i_type(ADDI, 3, 0, 0),         -- i
    3  => i_type(ADDI, 4, 0, SEED),
    -- fill: seed ^= seed << 3; mem(base + i) = seed
    4  => i_type(SHL, 5, 4, 3),
    5  => r_type(XOR_OP, 4, 4, 5),
    6  => r_type(ADD, 6, 1, 3),
    7  => i_type(SW, 4, 6, 0),
    8  => i_type(ADDI, 3, 3, 1),
    9  => i_type(BNE, 3, 2, -6),
    -- bubble sort, signed ascending
    10 => i_type(ADDI, 7, 2, -1),
    11 => i_type(ADDI, 3, 0, 0),
    12 => r_type(ADD, 6, 1, 3),
    13 => i_type(LW, 4, 6, 0),
    14 => i_type(LW, 5, 6, 1),
    15 => r_type(SLT, 2, 5, 4),
    16 => i_type(BEQ, 2, 0, 2),
    17 => i_type(SW, 5, 6, 0),
    18 => i_type(SW, 4, 6, 1),
    19 => i_type(ADDI, 3, 3, 1),
    20 => i_type(BNE, 3, 7, -9),
    21 => i_type(ADDI, 7, 7, -1),
    22 => i_type(BNE, 7, 0, -12),
    -- sum and exclusive or of the sorted words
    23 => i_type(ADDI, 3, 0, 0),
    24 => i_type(ADDI, 4, 0, 0),
    25 => i_type(ADDI, 5, 0, 0),
    26 => i_type(ADDI, 7, 0, 8),
    27 => r_type(ADD, 6, 1, 3),
    28 => i_type(LW, 2, 6, 0),
    29 => r_type(ADD, 4, 4, 2),
    30 => r_type(XOR_OP, 5, 5, 2),
    31 => i_type(ADDI, 3, 3, 1),
    32 => i_type(BNE, 3, 7, -6),
    33 => i_type(SW, 4, 1, 16),
    34 => i_type(SW, 5, 1, 17),
    35 => u_type(JAL, 7, 4),
    36 => i_type(SW, 4, 1, 18),
    37 => u_type(LUI, 2, 5),
    38 => i_type(SW, 2, 1, 19),
    39 => r_type(HALT, 0, 0, 0),
    -- times eight, returns through r7
    40 => r_type(ADD, 4, 4, 4),
    41 => r_type(ADD, 4, 4, 4),
    42 => r_type(ADD, 4, 4, 4),
    43 => i_type(JR, 0, 7, 0),
    others => NOP);

  type model_t is record
    pc   : natural range 0 to 255;
    regs : regs_t;
    mem  : dmem_t;
  end record;

  -- One instruction of the model; what it did comes back as the pipeline reports a retirement.
  procedure step(variable m : inout model_t; variable r : out retire_t) is
    constant d : decoded_t := decode(PROGRAM(m.pc));
    variable a, b, c, v : data_t;
    variable next_pc : natural range 0 to 255;
  begin
    a := m.regs(d.rs);
    b := m.regs(d.rt);
    c := m.regs(d.rd);
    next_pc := (m.pc + 1) mod 256;
    r := NO_RETIRE;
    r.valid := true;
    r.pc := m.pc;
    r.op := d.op;
    r.rd := d.rd;
    case d.op is
      when BEQ | BNE =>
        if (c = a) = (d.op = BEQ) then
          next_pc := (m.pc + 1 + to_integer(d.imm)) mod 256;
        end if;
      when JAL =>
        v := to_signed(m.pc + 1, 16);
        next_pc := (m.pc + 1 + to_integer(d.imm)) mod 256;
      when JR => next_pc := to_integer(unsigned(a(7 downto 0)));
      when HALT => next_pc := m.pc;
      when LW => v := m.mem(to_integer(unsigned(alu(LW, a, b, d.imm)(7 downto 0))));
      when SW =>
        r.store := true;
        r.addr := to_integer(unsigned(alu(SW, a, b, d.imm)(7 downto 0)));
        r.data := c;
        m.mem(r.addr) := c;
      when others => v := alu(d.op, a, b, d.imm);
    end case;
    if writes_register(d.op) and d.rd /= 0 then
      r.we := true;
      r.value := v;
      m.regs(d.rd) := v;
    end if;
    m.pc := next_pc;
  end procedure;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal retire : retire_t;
  signal memory : dmem_t;
  signal stalls, flushes : natural;
  signal halted : boolean;
  signal stop : boolean := false;
begin
  dut : entity work.cpu generic map (PROGRAM => PROGRAM)
    port map (clk => clk, rst => rst, retire => retire, memory => memory, stalls => stalls,
              flushes => flushes, halted => halted);

  clk <= not clk after 5 ns when not stop;

  compare : process
    variable m : model_t := (pc => 0, regs => (others => (others => '0')), mem => (others => (others => '0')));
    variable want : retire_t;
    variable l : line;
    variable cycles, retired, errors : natural := 0;

    procedure check(what : string; ok : boolean) is
    begin
      if not ok then
        errors := errors + 1;
        report "retirement " & integer'image(retired) & " at pc " & integer'image(want.pc) & ": " & what
          severity error;
      end if;
    end procedure;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      assert cycles < 3000 report "the pipeline did not halt" severity failure;
      wait for 1 ns;
      if retire.valid then
        step(m, want);
        check("pc " & integer'image(retire.pc), retire.pc = want.pc);
        check("op " & opcode_t'image(retire.op), retire.op = want.op);
        check("write", retire.we = want.we and (not want.we or (retire.rd = want.rd and retire.value = want.value)));
        check("store", retire.store = want.store
                       and (not want.store or (retire.addr = want.addr and retire.data = want.data)));
        if retired < TRACE then
          write(l, retired, right, 4);
          write(l, string'("  pc "));
          write(l, to_hstring(to_unsigned(retire.pc, 8)));
          write(l, ' ');
          write(l, opcode_t'image(retire.op), left, 7);
          if retire.we then
            write(l, string'("r") & integer'image(retire.rd) & " <= ");
            write(l, to_integer(retire.value), right, 6);
          elsif retire.store then
            write(l, string'("mem(") & integer'image(retire.addr) & ") <= " & to_hstring(retire.data));
          end if;
          writeline(output, l);
        end if;
        retired := retired + 1;
        exit when retire.op = HALT;
      end if;
    end loop;
    for a in memory'range loop
      if memory(a) /= m.mem(a) then
        errors := errors + 1;
        report "memory(" & integer'image(a) & ") = " & to_string(to_integer(memory(a))) & ", model "
               & to_string(to_integer(m.mem(a))) severity error;
      end if;
    end loop;
    for a in 16 to 22 loop
      assert memory(a) <= memory(a + 1) report "not sorted at " & integer'image(a) severity error;
    end loop;
    write(l, string'("sorted:"));
    for a in 16 to 23 loop
      write(l, ' ');
      write(l, to_integer(memory(a)));
    end loop;
    writeline(output, l);
    write(l, string'("sum ") & to_string(to_integer(memory(32))) & ", xor " & to_hstring(memory(33))
             & ", sum times eight " & to_string(to_integer(memory(34))) & ", upper " & to_string(to_integer(memory(35))));
    writeline(output, l);
    report "retired " & integer'image(retired) & " instructions in " & integer'image(cycles) & " cycles ("
           & integer'image(stalls) & " stalls, " & integer'image(flushes) & " flushes), "
           & integer'image(errors) & " mismatches";
    assert errors = 0 severity failure;
    stop <= true;
    wait;
  end process;
end architecture;
