library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv32_pkg is
  subtype word_t is std_logic_vector(31 downto 0);
  subtype reg_idx_t is natural range 0 to 31;
  type word_array_t is array (natural range <>) of word_t;

  constant OPC_LUI    : std_logic_vector(6 downto 0) := "0110111";
  constant OPC_AUIPC  : std_logic_vector(6 downto 0) := "0010111";
  constant OPC_JAL    : std_logic_vector(6 downto 0) := "1101111";
  constant OPC_JALR   : std_logic_vector(6 downto 0) := "1100111";
  constant OPC_BRANCH : std_logic_vector(6 downto 0) := "1100011";
  constant OPC_LOAD   : std_logic_vector(6 downto 0) := "0000011";
  constant OPC_STORE  : std_logic_vector(6 downto 0) := "0100011";
  constant OPC_OPIMM  : std_logic_vector(6 downto 0) := "0010011";
  constant OPC_OP     : std_logic_vector(6 downto 0) := "0110011";
  constant OPC_SYSTEM : std_logic_vector(6 downto 0) := "1110011";

  -- assembler helpers
  function r_type(f7 : std_logic_vector(6 downto 0); rs2, rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0); rd : reg_idx_t) return word_t;
  function i_type(imm : integer; rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0); rd : reg_idx_t; opc : std_logic_vector(6 downto 0)) return word_t;
  function s_type(imm : integer; rs2, rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0)) return word_t;
  function b_type(imm : integer; rs2, rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0)) return word_t;
  function u_type(imm20 : natural; rd : reg_idx_t; opc : std_logic_vector(6 downto 0)) return word_t;
  function j_type(imm : integer; rd : reg_idx_t) return word_t;
  constant ECALL : word_t := x"00000073";
end package;

package body rv32_pkg is
  function r(n : reg_idx_t) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 5));
  end function;
  function r_type(f7 : std_logic_vector(6 downto 0); rs2, rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0); rd : reg_idx_t) return word_t is
  begin
    return f7 & r(rs2) & r(rs1) & f3 & r(rd) & OPC_OP;
  end function;
  function i_type(imm : integer; rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0); rd : reg_idx_t; opc : std_logic_vector(6 downto 0)) return word_t is
  begin
    return std_logic_vector(to_signed(imm, 12)) & r(rs1) & f3 & r(rd) & opc;
  end function;
  function s_type(imm : integer; rs2, rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0)) return word_t is
    constant i : std_logic_vector(11 downto 0) := std_logic_vector(to_signed(imm, 12));
  begin
    return i(11 downto 5) & r(rs2) & r(rs1) & f3 & i(4 downto 0) & OPC_STORE;
  end function;
  function b_type(imm : integer; rs2, rs1 : reg_idx_t; f3 : std_logic_vector(2 downto 0)) return word_t is
    constant i : std_logic_vector(12 downto 0) := std_logic_vector(to_signed(imm, 13));
  begin
    return i(12) & i(10 downto 5) & r(rs2) & r(rs1) & f3 & i(4 downto 1) & i(11) & OPC_BRANCH;
  end function;
  function u_type(imm20 : natural; rd : reg_idx_t; opc : std_logic_vector(6 downto 0)) return word_t is
  begin
    return std_logic_vector(to_unsigned(imm20, 20)) & r(rd) & opc;
  end function;
  function j_type(imm : integer; rd : reg_idx_t) return word_t is
    constant i : std_logic_vector(20 downto 0) := std_logic_vector(to_signed(imm, 21));
  begin
    return i(20) & i(10 downto 1) & i(11) & i(19 downto 12) & r(rd) & OPC_JAL;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv32_pkg.all;
package pipe_pkg is
  type alu_op_t is (ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND, ALU_PASS_B);
  type wb_sel_t is (WB_ALU, WB_MEM, WB_PC4);
  type ctrl_t is record
    alu_op : alu_op_t;
    use_imm : boolean;
    reg_write : boolean;
    mem_read, mem_write : boolean;
    branch, jump, jump_reg : boolean;
    wb_sel : wb_sel_t;
    halt : boolean;
  end record;
  constant CTRL_NOP : ctrl_t := (alu_op => ALU_ADD, wb_sel => WB_ALU, others => false);
  type if_id_t is record
    valid : boolean;
    pc : unsigned(31 downto 0);
    instr : word_t;
  end record;
  type id_ex_t is record
    valid : boolean;
    pc : unsigned(31 downto 0);
    ctrl : ctrl_t;
    rs1, rs2, rd : reg_idx_t;
    a, b, imm : signed(31 downto 0);
    f3 : std_logic_vector(2 downto 0);
  end record;
  type ex_mem_t is record
    valid : boolean;
    ctrl : ctrl_t;
    rd : reg_idx_t;
    result, store_data : signed(31 downto 0);
    pc4 : signed(31 downto 0);
  end record;
  type mem_wb_t is record
    valid : boolean;
    ctrl : ctrl_t;
    rd : reg_idx_t;
    value : signed(31 downto 0);
  end record;
  type pipe_t is record
    pc : unsigned(31 downto 0);
    ifid : if_id_t;
    idex : id_ex_t;
    exmem : ex_mem_t;
    memwb : mem_wb_t;
    halted : boolean;
    stalls, flushes, retired : natural;
  end record;
  function decode(instr : word_t) return ctrl_t;
  function alu(op : alu_op_t; a, b : signed(31 downto 0)) return signed;
end package;

package body pipe_pkg is
  function decode(instr : word_t) return ctrl_t is
    variable c : ctrl_t := CTRL_NOP;
    constant f3 : std_logic_vector(2 downto 0) := instr(14 downto 12);
    constant f7b : std_ulogic := instr(30);
  begin
    case instr(6 downto 0) is
      when OPC_OP | OPC_OPIMM =>
        c.reg_write := true;
        c.use_imm := instr(5) = '0';
        case f3 is
          when "000" => c.alu_op := ALU_SUB when f7b = '1' and not c.use_imm else ALU_ADD;
          when "001" => c.alu_op := ALU_SLL;
          when "010" => c.alu_op := ALU_SLT;
          when "011" => c.alu_op := ALU_SLTU;
          when "100" => c.alu_op := ALU_XOR;
          when "101" => c.alu_op := ALU_SRA when f7b = '1' else ALU_SRL;
          when "110" => c.alu_op := ALU_OR;
          when "111" => c.alu_op := ALU_AND;
          when others => null;
        end case;
      when OPC_LUI => c := (alu_op => ALU_PASS_B, use_imm => true, reg_write => true, wb_sel => WB_ALU, others => false);
      when OPC_LOAD => c.reg_write := true; c.use_imm := true; c.mem_read := true; c.wb_sel := WB_MEM;
      when OPC_STORE => c.use_imm := true; c.mem_write := true;
      when OPC_BRANCH => c.branch := true;
      when OPC_JAL => c.jump := true; c.reg_write := true; c.wb_sel := WB_PC4;
      when OPC_JALR => c.jump_reg := true; c.reg_write := true; c.use_imm := true; c.wb_sel := WB_PC4;
      when OPC_SYSTEM => c.halt := true;
      when others => c.halt := true;
    end case;
    return c;
  end function;

  function alu(op : alu_op_t; a, b : signed(31 downto 0)) return signed is
    constant sh : natural := to_integer(unsigned(b(4 downto 0)));
  begin
    case op is
      when ALU_ADD => return a + b;
      when ALU_SUB => return a - b;
      when ALU_SLL => return a sll sh;
      when ALU_SLT => if a < b then return to_signed(1, 32); else return to_signed(0, 32); end if;
      when ALU_SLTU => if unsigned(a) < unsigned(b) then return to_signed(1, 32); else return to_signed(0, 32); end if;
      when ALU_XOR => return a xor b;
      when ALU_SRL => return signed(unsigned(a) srl sh);
      when ALU_SRA => return shift_right(a, sh);
      when ALU_OR => return a or b;
      when ALU_AND => return a and b;
      when ALU_PASS_B => return b;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv32_pkg.all;
use work.pipe_pkg.all;
entity cpu is
  generic (DMEM_WORDS : positive := 32; PROGRAM : word_array_t);
  port (clk, rst : in std_logic; halted : out boolean; stats : out pipe_t;
        dbg_addr : in natural; dbg_mem : out signed(31 downto 0); dbg_reg : out signed(31 downto 0));
end;
architecture rtl of cpu is
  type regs_t is array (reg_idx_t) of signed(31 downto 0);
  type dmem_t is array (0 to DMEM_WORDS - 1) of signed(31 downto 0);
  constant PIPE_RESET : pipe_t := (pc => (others => '0'),
    ifid => (valid => false, pc => (others => '0'), instr => (others => '0')),
    idex => (valid => false, pc => (others => '0'), ctrl => CTRL_NOP, rs1 | rs2 | rd => 0, a | b | imm => (others => '0'), f3 => "000"),
    exmem => (valid => false, ctrl => CTRL_NOP, rd => 0, others => (others => '0')),
    memwb => (valid => false, ctrl => CTRL_NOP, rd => 0, value => (others => '0')),
    halted => false, stalls | flushes | retired => 0);
  signal r, rin : pipe_t := PIPE_RESET;
  signal regs : regs_t := (others => (others => '0'));
  signal dmem : dmem_t := (others => (others => '0'));

  function imm_of(instr : word_t) return signed is
  begin
    case instr(6 downto 0) is
      when OPC_STORE => return resize(signed(std_logic_vector'(instr(31 downto 25) & instr(11 downto 7))), 32);
      when OPC_BRANCH => return resize(signed(std_logic_vector'(instr(31) & instr(7) & instr(30 downto 25) & instr(11 downto 8) & '0')), 32);
      when OPC_LUI => return signed(instr(31 downto 12)) & x"000";
      when OPC_JAL => return resize(signed(std_logic_vector'(instr(31) & instr(19 downto 12) & instr(20) & instr(30 downto 21) & '0')), 32);
      when others => return resize(signed(instr(31 downto 20)), 32);
    end case;
  end function;
begin
  halted <= r.halted;
  stats <= r;
  dbg_mem <= dmem(dbg_addr);
  dbg_reg <= regs(dbg_addr mod 32);

  comb : process (all)
    variable v : pipe_t;
    variable fa, fb : signed(31 downto 0);
    variable res : signed(31 downto 0);
    variable taken : boolean;
    variable target : unsigned(31 downto 0);
    variable stall : boolean;
    variable instr : word_t;
    variable rs1, rs2 : reg_idx_t;
    variable wbv : signed(31 downto 0);
  begin
    v := r;
    -- WB
    wbv := r.memwb.value;
    if r.memwb.valid then
      v.retired := r.retired + 1;
      if r.memwb.ctrl.halt then v.halted := true; end if;
    end if;
    -- MEM
    v.memwb.valid := r.exmem.valid;
    v.memwb.ctrl := r.exmem.ctrl;
    v.memwb.rd := r.exmem.rd;
    case r.exmem.ctrl.wb_sel is
      when WB_ALU => v.memwb.value := r.exmem.result;
      when WB_MEM => v.memwb.value := dmem(to_integer(unsigned(r.exmem.result(31 downto 2))) mod DMEM_WORDS);
      when WB_PC4 => v.memwb.value := r.exmem.pc4;
    end case;
    -- EX with forwarding
    fa := r.idex.a;
    fb := r.idex.b;
    if r.memwb.valid and r.memwb.ctrl.reg_write and r.memwb.rd /= 0 then
      if r.memwb.rd = r.idex.rs1 then fa := wbv; end if;
      if r.memwb.rd = r.idex.rs2 then fb := wbv; end if;
    end if;
    if r.exmem.valid and r.exmem.ctrl.reg_write and r.exmem.rd /= 0 and r.exmem.ctrl.wb_sel = WB_ALU then
      if r.exmem.rd = r.idex.rs1 then fa := r.exmem.result; end if;
      if r.exmem.rd = r.idex.rs2 then fb := r.exmem.result; end if;
    end if;
    if r.idex.ctrl.use_imm then
      res := alu(r.idex.ctrl.alu_op, fa, r.idex.imm);
    else
      res := alu(r.idex.ctrl.alu_op, fa, fb);
    end if;
    case r.idex.f3 is
      when "000" => taken := fa = fb;
      when "001" => taken := fa /= fb;
      when "100" => taken := fa < fb;
      when "101" => taken := fa >= fb;
      when "110" => taken := unsigned(fa) < unsigned(fb);
      when "111" => taken := unsigned(fa) >= unsigned(fb);
      when others => taken := false;
    end case;
    taken := r.idex.valid and ((r.idex.ctrl.branch and taken) or r.idex.ctrl.jump or r.idex.ctrl.jump_reg);
    if r.idex.ctrl.jump_reg then
      target := unsigned(fa + r.idex.imm);
      target(0) := '0';
    else
      target := unsigned(signed(r.idex.pc) + r.idex.imm);
    end if;
    v.exmem := (valid => r.idex.valid, ctrl => r.idex.ctrl, rd => r.idex.rd, result => res, store_data => fb,
                pc4 => signed(r.idex.pc) + 4);
    -- ID
    instr := r.ifid.instr;
    rs1 := to_integer(unsigned(instr(19 downto 15)));
    rs2 := to_integer(unsigned(instr(24 downto 20)));
    stall := r.idex.valid and r.idex.ctrl.mem_read and r.idex.rd /= 0 and (r.idex.rd = rs1 or r.idex.rd = rs2) and r.ifid.valid;
    v.idex.valid := r.ifid.valid and not stall;
    v.idex.pc := r.ifid.pc;
    if r.ifid.valid and not stall then
      v.idex.ctrl := decode(instr);
    else
      v.idex.ctrl := CTRL_NOP;
    end if;
    v.idex.rs1 := rs1;
    v.idex.rs2 := rs2;
    v.idex.rd := to_integer(unsigned(instr(11 downto 7)));
    v.idex.f3 := instr(14 downto 12);
    v.idex.imm := imm_of(instr);
    -- register file read with write-through from WB
    v.idex.a := regs(rs1);
    v.idex.b := regs(rs2);
    if r.memwb.valid and r.memwb.ctrl.reg_write and r.memwb.rd /= 0 then
      if r.memwb.rd = rs1 then v.idex.a := wbv; end if;
      if r.memwb.rd = rs2 then v.idex.b := wbv; end if;
    end if;
    -- IF
    if stall then
      v.stalls := r.stalls + 1;
      v.ifid := r.ifid;
      v.pc := r.pc;
    else
      v.ifid := (valid => true, pc => r.pc, instr => x"00000013");
      if to_integer(r.pc(31 downto 2)) <= PROGRAM'high then
        v.ifid.instr := PROGRAM(to_integer(r.pc(31 downto 2)));
      end if;
      v.pc := r.pc + 4;
    end if;
    if taken then
      v.flushes := r.flushes + 1;
      v.pc := target;
      v.ifid.valid := false;
      v.idex.valid := false;
      v.idex.ctrl := CTRL_NOP;
    end if;
    -- stop fetching once a halt is decoded
    if r.idex.valid and r.idex.ctrl.halt then
      v.ifid.valid := false;
      v.idex.valid := false;
      v.idex.ctrl := CTRL_NOP;
      v.pc := r.pc;
    end if;
    if r.halted then v := r; end if;
    rin <= v;
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= PIPE_RESET;
      else
        r <= rin;
        if r.memwb.valid and r.memwb.ctrl.reg_write and r.memwb.rd /= 0 and not r.halted then
          regs(r.memwb.rd) <= r.memwb.value;
        end if;
        if r.exmem.valid and r.exmem.ctrl.mem_write and not r.halted then
          dmem(to_integer(unsigned(r.exmem.result(31 downto 2))) mod DMEM_WORDS) <= r.exmem.store_data;
        end if;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv32_pkg.all;
use work.pipe_pkg.all;
entity tb is end;
architecture sim of tb is
  -- writes 8 values to dmem[0..7], bubble-sorts them in place, then halts
  constant PROG : word_array_t := (
    i_type(17, 0, "000", 1, OPC_OPIMM), s_type(0, 1, 0, "010"),     -- 0,4
    i_type(-3, 0, "000", 1, OPC_OPIMM), s_type(4, 1, 0, "010"),     -- 8,12
    i_type(42, 0, "000", 1, OPC_OPIMM), s_type(8, 1, 0, "010"),     -- 16,20
    i_type(0, 0, "000", 1, OPC_OPIMM), s_type(12, 1, 0, "010"),     -- 24,28
    i_type(99, 0, "000", 1, OPC_OPIMM), s_type(16, 1, 0, "010"),    -- 32,36
    i_type(-50, 0, "000", 1, OPC_OPIMM), s_type(20, 1, 0, "010"),   -- 40,44
    i_type(7, 0, "000", 1, OPC_OPIMM), s_type(24, 1, 0, "010"),     -- 48,52
    i_type(7, 0, "000", 1, OPC_OPIMM), s_type(28, 1, 0, "010"),     -- 56,60
    i_type(7, 0, "000", 2, OPC_OPIMM),                              -- 64 x2 = n-1 (outer)
    i_type(0, 0, "000", 3, OPC_OPIMM),                              -- 68 outer: x3 = 0 (ptr)
    i_type(0, 2, "000", 4, OPC_OPIMM),                              -- 72 x4 = inner count
    i_type(0, 3, "010", 5, OPC_LOAD),                               -- 76 inner: lw x5, 0(x3)
    i_type(4, 3, "010", 6, OPC_LOAD),                               -- 80 lw x6, 4(x3)
    b_type(12, 5, 6, "101"),                                        -- 84 bge x6, x5, +12 (no swap)
    s_type(0, 6, 3, "010"),                                         -- 88 sw x6, 0(x3)
    s_type(4, 5, 3, "010"),                                         -- 92 sw x5, 4(x3)
    i_type(4, 3, "000", 3, OPC_OPIMM),                              -- 96 x3 += 4
    i_type(-1, 4, "000", 4, OPC_OPIMM),                             -- 100 x4 -= 1
    b_type(-28, 0, 4, "001"),                                       -- 104 bne x4, x0, inner (76)
    i_type(-1, 2, "000", 2, OPC_OPIMM),                             -- 108 x2 -= 1
    b_type(-44, 0, 2, "001"),                                       -- 112 bne x2, x0, outer (68)
    j_type(8, 9),                                                   -- 116 jal x9, +8 -> 124
    ECALL,                                                          -- 120 (skipped)
    i_type(0, 9, "000", 10, OPC_OPIMM),                             -- 124 x10 = x9 (=120)
    i_type(0, 10, "000", 11, OPC_JALR),                             -- 128 jalr x11, 0(x10) -> 120
    ECALL);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal stats : pipe_t;
  signal dbg_addr : natural := 0;
  signal dbg_mem, dbg_reg : signed(31 downto 0);
begin
  clk <= not clk after 5 ns;
  rst <= '0' after 12 ns;
  dut : entity work.cpu generic map (PROGRAM => PROG) port map (clk, rst, halted, stats, dbg_addr, dbg_mem, dbg_reg);
  process
    type ints_t is array (natural range <>) of integer;
    constant SORTED : ints_t := (-50, -3, 0, 7, 7, 17, 42, 99);
    variable prev : integer;
  begin
    wait until halted for 50 us;
    assert halted report "timeout" severity failure;
    report "retired " & integer'image(stats.retired) & " stalls " & integer'image(stats.stalls)
      & " flushes " & integer'image(stats.flushes) & " at " & time'image(now);
    for i in SORTED'range loop
      dbg_addr <= i;
      wait for 1 ns;
      report "mem[" & integer'image(i) & "] = " & integer'image(to_integer(dbg_mem));
      assert to_integer(dbg_mem) = SORTED(i) report "not sorted at " & integer'image(i) severity failure;
    end loop;
    dbg_addr <= 9; wait for 1 ns;
    assert to_integer(dbg_reg) = 120 report "x9 = " & integer'image(to_integer(dbg_reg)) severity failure;
    dbg_addr <= 11; wait for 1 ns;
    assert to_integer(dbg_reg) = 132 report "x11 = " & integer'image(to_integer(dbg_reg)) severity failure;
    report "sort ok";
    std.env.finish;
  end process;
end;
