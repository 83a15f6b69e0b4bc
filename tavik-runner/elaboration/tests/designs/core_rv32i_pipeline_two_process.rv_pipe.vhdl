library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

-- five stages in the two-process style: one record of all pipeline registers, a combinational
-- process that computes the next one in a variable, a clocked process that takes it
entity rv_pipe is
  generic (RESET_PC : word_t := (others => '0'); FORWARDING : boolean := true);
  port (
    clk, rst   : in std_ulogic;
    imem_addr  : out word_t;
    imem_data  : in word_t;
    dmem_addr  : out word_t;
    dmem_be    : out std_ulogic_vector(3 downto 0);
    dmem_we    : out std_ulogic;
    dmem_wdata : out word_t;
    dmem_rdata : in word_t;
    retired    : out natural;
    stalls     : out natural);
end entity;

architecture two_process of rv_pipe is
  type fetch_reg_t is record
    pc : word_t;
  end record;
  type decode_reg_t is record
    valid : boolean;
    pc    : word_t;
    insn  : word_t;
  end record;
  type exec_reg_t is record
    valid    : boolean;
    pc       : word_t;
    ctrl     : ctrl_t;
    op1, op2 : word_t;
    f3_mem   : funct3_t;
  end record;
  type mem_reg_t is record
    valid  : boolean;
    ctrl   : ctrl_t;
    result : word_t;
    store  : word_t;
    f3_mem : funct3_t;
  end record;
  type wb_reg_t is record
    valid : boolean;
    rd    : natural range 0 to 31;
    we    : boolean;
    value : word_t;
  end record;
  type reg_t is record
    f : fetch_reg_t;
    d : decode_reg_t;
    e : exec_reg_t;
    m : mem_reg_t;
    w : wb_reg_t;
    x : regs_t;
    retired, stalls : natural;
  end record;

  constant REG_RESET : reg_t := (
    f => (pc => RESET_PC),
    d => (valid => false, pc => (others => '0'), insn => (others => '0')),
    e => (valid => false, pc => (others => '0'), ctrl => CTRL_NOP, op1 => (others => '0'),
          op2 => (others => '0'), f3_mem => "000"),
    m => (valid => false, ctrl => CTRL_NOP, result => (others => '0'), store => (others => '0'), f3_mem => "000"),
    w => (valid => false, rd => 0, we => false, value => (others => '0')),
    x => (others => (others => '0')),
    retired => 0, stalls => 0);

  signal r, rin : reg_t := REG_RESET;

  function load_value(f3 : funct3_t; addr : word_t; data : word_t) return word_t is
    variable lane : natural range 0 to 3;
    variable b : std_ulogic_vector(7 downto 0);
    variable h : std_ulogic_vector(15 downto 0);
  begin
    lane := to_integer(unsigned(addr(1 downto 0)));
    b := data(8 * lane + 7 downto 8 * lane);
    h := data(16 * (lane / 2) + 15 downto 16 * (lane / 2));
    case f3 is
      when "000" => return std_ulogic_vector(resize(signed(b), 32));
      when "001" => return std_ulogic_vector(resize(signed(h), 32));
      when "100" => return std_ulogic_vector(resize(unsigned(b), 32));
      when "101" => return std_ulogic_vector(resize(unsigned(h), 32));
      when others => return data;
    end case;
  end function;
begin
  comb : process (r, imem_data, dmem_rdata)
    variable v : reg_t;
    variable dc : ctrl_t;
    variable a, b, alu_b, res : word_t;
    variable taken, stall : boolean;
    variable target : word_t;
    variable lane : natural range 0 to 3;
    variable mem_value : word_t;

    -- the value of register n as the decode stage sees it: forwarded from later stages
    impure function operand(n : natural range 0 to 31) return word_t is
    begin
      if n = 0 then
        return (others => '0');
      end if;
      if FORWARDING then
        if r.e.valid and r.e.ctrl.reg_we and r.e.ctrl.rd = n then
          return res;
        elsif r.m.valid and r.m.ctrl.reg_we and r.m.ctrl.rd = n then
          return mem_value;
        end if;
      end if;
      if r.w.valid and r.w.we and r.w.rd = n then
        return r.w.value;
      end if;
      return r.x(n);
    end function;

    function uses_rs2(c : ctrl_t) return boolean is
    begin
      return c.alu_src = SRC_REG or c.mem_we or c.branch;
    end function;
  begin
    v := r;

    -- write back
    if r.w.valid then
      if r.w.we then
        v.x(r.w.rd) := r.w.value;
      end if;
      v.retired := r.retired + 1;
    end if;

    -- memory
    mem_value := r.m.result;
    dmem_addr <= r.m.result;
    dmem_we <= '0';
    dmem_be <= "0000";
    dmem_wdata <= r.m.store;
    if r.m.valid then
      lane := to_integer(unsigned(r.m.result(1 downto 0)));
      if r.m.ctrl.mem_re then
        mem_value := load_value(r.m.f3_mem, r.m.result, dmem_rdata);
      elsif r.m.ctrl.mem_we then
        dmem_we <= '1';
        case r.m.f3_mem(1 downto 0) is
          when "00" =>
            dmem_be(lane) <= '1';
            dmem_wdata <= r.m.store(7 downto 0) & r.m.store(7 downto 0) & r.m.store(7 downto 0) & r.m.store(7 downto 0);
          when "01" =>
            dmem_be(2 * (lane / 2) + 1 downto 2 * (lane / 2)) <= "11";
            dmem_wdata <= r.m.store(15 downto 0) & r.m.store(15 downto 0);
          when others =>
            dmem_be <= "1111";
        end case;
      end if;
    end if;
    v.w := (valid => r.m.valid, rd => r.m.ctrl.rd, we => r.m.ctrl.reg_we, value => mem_value);

    -- execute
    alu_b := r.e.op2;
    if r.e.ctrl.alu_src = SRC_IMM then
      alu_b := r.e.ctrl.imm;
    end if;
    res := alu(r.e.ctrl.funct3, r.e.ctrl.alt, r.e.op1, alu_b);
    taken := false;
    target := std_ulogic_vector(unsigned(r.e.pc) + unsigned(r.e.ctrl.imm));
    case r.e.ctrl.wb_sel is
      when WB_PC4 => res := std_ulogic_vector(unsigned(r.e.pc) + 4);
      when WB_IMM => res := r.e.ctrl.imm;
      when WB_PCIMM => res := target;
      when others => null;
    end case;
    if r.e.valid then
      if r.e.ctrl.jump then
        taken := true;
      elsif r.e.ctrl.jump_reg then
        taken := true;
        target := alu(F3_ADD, '0', r.e.op1, r.e.ctrl.imm);
        target(0) := '0';
      elsif r.e.ctrl.branch then
        taken := branch_taken(r.e.ctrl.funct3, r.e.op1, r.e.op2);
      end if;
    end if;
    v.m := (valid => r.e.valid, ctrl => r.e.ctrl, result => res, store => r.e.op2, f3_mem => r.e.f3_mem);

    -- decode, with a stall when an operand is not ready
    dc := decode(r.d.insn);
    stall := false;
    if r.d.valid then
      if r.e.valid and r.e.ctrl.mem_re and r.e.ctrl.reg_we and
         (r.e.ctrl.rd = dc.rs1 or (uses_rs2(dc) and r.e.ctrl.rd = dc.rs2)) then
        stall := true;
      end if;
      if not FORWARDING then
        for k in 0 to 1 loop
          for n in 0 to 31 loop
            if n /= 0 and ((k = 0 and n = dc.rs1) or (k = 1 and n = dc.rs2 and uses_rs2(dc))) then
              if (r.e.valid and r.e.ctrl.reg_we and r.e.ctrl.rd = n) or
                 (r.m.valid and r.m.ctrl.reg_we and r.m.ctrl.rd = n) then
                stall := true;
              end if;
            end if;
          end loop;
        end loop;
      end if;
    end if;
    if stall then
      v.e.valid := false;
      v.stalls := r.stalls + 1;
    else
      v.e := (valid => r.d.valid, pc => r.d.pc, ctrl => dc, op1 => operand(dc.rs1), op2 => operand(dc.rs2),
              f3_mem => r.d.insn(14 downto 12));
      v.d := (valid => true, pc => r.f.pc, insn => imem_data);
      v.f.pc := std_ulogic_vector(unsigned(r.f.pc) + 4);
    end if;

    -- a taken branch or jump drops the two younger instructions
    if taken then
      v.f.pc := target;
      v.d.valid := false;
      v.e.valid := false;
    end if;

    imem_addr <= r.f.pc;
    retired <= r.retired;
    stalls <= r.stalls;
    rin <= v;
  end process;

  regs : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= REG_RESET;
      else
        r <= rin;
      end if;
    end if;
  end process;
end architecture;
