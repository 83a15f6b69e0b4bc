-- A single-cycle core of the RV32I base subset (no byte loads, no fences, no CSRs).
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;
use work.rv_asm_pkg.ASM_HALT;

entity rv_core is
  generic (
    IMEM_DEPTH : positive := 64;
    DMEM_DEPTH : positive := 16;
    BOOT_FILE  : string   := "boot.hex"
  );
  port (
    clk     : in  std_ulogic;
    rst     : in  std_ulogic;
    load    : in  std_ulogic;
    halted  : out std_ulogic;
    pc_out  : out word_t;
    illegal : out std_ulogic;
    -- debug read port of the register file
    dbg_reg  : in  reg_addr_t := (others => '0');
    dbg_data : out word_t
  );
end entity rv_core;

architecture rtl of rv_core is
  component rv_imem is
    generic (DEPTH : positive; INIT_FILE : string);
    port (
      load : in  std_ulogic;
      addr : in  std_ulogic_vector(clog2(DEPTH) - 1 downto 0);
      data : out word_t
    );
  end component;

  constant IAW : natural := clog2(IMEM_DEPTH);

  signal pc, pc_next, pc_plus4 : word_t := (others => '0');
  signal instr                 : word_t;
  signal dec                   : decoded_t;
  signal rs1_data, rs2_data    : word_t;
  signal alu_a, alu_b, alu_res : word_t;
  signal alu_zero              : std_ulogic;
  signal mem_rdata, wb_data    : word_t;
  signal taken                 : boolean;
begin
  u_imem : rv_imem
    generic map (DEPTH => IMEM_DEPTH, INIT_FILE => BOOT_FILE)
    port map (load => load, addr => pc(IAW + 1 downto 2), data => instr);

  u_dec : entity work.rv_decoder
    port map (instr => instr, dec => dec);

  u_rf : entity work.rv_regfile
    port map (
      clk    => clk,
      we     => dec.ctrl.reg_write and not rst,
      waddr  => dec.rd,
      wdata  => wb_data,
      raddr1 => dec.rs1,
      raddr2 => dec.rs2,
      rdata1 => rs1_data,
      rdata2 => rs2_data,
      dbg_addr => dbg_reg,
      dbg_data => dbg_data);

  alu_a <= pc when dec.ctrl.src_a_pc else rs1_data;
  alu_b <= dec.imm when dec.ctrl.src_b_imm = '1' else rs2_data;

  u_alu : entity work.rv_alu
    port map (op => dec.ctrl.alu_op, a => alu_a, b => alu_b, result => alu_res, zero => alu_zero);

  u_dmem : entity work.rv_dmem
    generic map (DEPTH => DMEM_DEPTH)
    port map (clk => clk, we => dec.ctrl.mem_write and not rst, addr => alu_res,
              wdata => rs2_data, rdata => mem_rdata);

  pc_plus4 <= std_ulogic_vector(unsigned(pc) + 4);
  taken    <= branch_taken(dec.ctrl.branch, rs1_data, rs2_data);

  with dec.ctrl.wb_sel select wb_data <=
    alu_res   when WB_ALU,
    mem_rdata when WB_MEM,
    pc_plus4  when WB_PC4;

  next_pc : process (all)
  begin
    if dec.ctrl.branch = BR_JALR then
      pc_next <= std_ulogic_vector(unsigned(rs1_data) + unsigned(dec.imm));
      pc_next(0) <= '0';
    elsif taken then
      pc_next <= std_ulogic_vector(unsigned(pc) + unsigned(dec.imm));
    else
      pc_next <= pc_plus4;
    end if;
  end process next_pc;

  pc_reg : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= (others => '0');
      elsif instr /= ASM_HALT then
        pc <= pc_next;
      end if;
    end if;
  end process pc_reg;

  halted  <= '1' when instr = ASM_HALT and rst = '0' else '0';
  illegal <= '1' when dec.ctrl.illegal and rst = '0' else '0';
  pc_out  <= pc;
end architecture rtl;
