library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity rv_core is
  generic (RESET_PC : word_t := (others => '0'));
  port (
    clk, rst   : in std_ulogic;
    imem_addr  : out word_t;
    imem_data  : in word_t;
    dmem_addr  : out word_t;
    dmem_be    : out std_ulogic_vector(3 downto 0);
    dmem_we    : out std_ulogic;
    dmem_wdata : out word_t;
    dmem_rdata : in word_t;
    trap       : out std_ulogic);
end entity;

architecture rtl of rv_core is
  signal pc, pc_next : word_t := RESET_PC;
  signal ctrl : ctrl_t;
  signal rs1_val, rs2_val, alu_b, alu_out, wb_val, load_val : word_t;
  signal reg_we : std_ulogic;
begin
  imem_addr <= pc;
  ctrl <= decode(imem_data);

  regs : entity work.rv_regfile
    port map (
      clk => clk, we => reg_we, waddr => ctrl.rd, wdata => wb_val,
      raddr1 => ctrl.rs1, raddr2 => ctrl.rs2, rdata1 => rs1_val, rdata2 => rs2_val);

  alu_b <= ctrl.imm when ctrl.alu_src = SRC_IMM else rs2_val;
  alu_out <= alu(ctrl.funct3, ctrl.alt, rs1_val, alu_b);

  -- loads pick and extend the addressed lane
  load_extract : process (all)
    variable lane : natural range 0 to 3;
    variable b : std_ulogic_vector(7 downto 0);
    variable h : std_ulogic_vector(15 downto 0);
  begin
    lane := to_integer(unsigned(alu_out(1 downto 0)));
    b := dmem_rdata(8 * lane + 7 downto 8 * lane);
    h := dmem_rdata(16 * (lane / 2) + 15 downto 16 * (lane / 2));
    case imem_data(14 downto 12) is
      when "000" => load_val <= std_ulogic_vector(resize(signed(b), 32));
      when "001" => load_val <= std_ulogic_vector(resize(signed(h), 32));
      when "100" => load_val <= std_ulogic_vector(resize(unsigned(b), 32));
      when "101" => load_val <= std_ulogic_vector(resize(unsigned(h), 32));
      when others => load_val <= dmem_rdata;
    end case;
  end process;

  with ctrl.wb_sel select wb_val <=
    alu_out when WB_ALU,
    load_val when WB_MEM,
    std_ulogic_vector(unsigned(pc) + 4) when WB_PC4,
    ctrl.imm when WB_IMM,
    std_ulogic_vector(unsigned(pc) + unsigned(ctrl.imm)) when WB_PCIMM;

  reg_we <= bool_to_sl(ctrl.reg_we) and not rst;

  store_lanes : process (all)
    variable lane : natural range 0 to 3;
  begin
    lane := to_integer(unsigned(alu_out(1 downto 0)));
    dmem_be <= "0000";
    dmem_wdata <= rs2_val;
    case imem_data(13 downto 12) is
      when "00" =>
        dmem_be(lane) <= '1';
        dmem_wdata <= rs2_val(7 downto 0) & rs2_val(7 downto 0) & rs2_val(7 downto 0) & rs2_val(7 downto 0);
      when "01" =>
        dmem_be(2 * (lane / 2) + 1 downto 2 * (lane / 2)) <= "11";
        dmem_wdata <= rs2_val(15 downto 0) & rs2_val(15 downto 0);
      when others =>
        dmem_be <= "1111";
    end case;
  end process;
  dmem_addr <= alu_out;
  dmem_we <= bool_to_sl(ctrl.mem_we) and not rst;

  next_pc : process (all)
  begin
    if ctrl.jump then
      pc_next <= std_ulogic_vector(unsigned(pc) + unsigned(ctrl.imm));
    elsif ctrl.jump_reg then
      pc_next <= alu_out(31 downto 1) & '0';
    elsif ctrl.branch and branch_taken(ctrl.funct3, rs1_val, rs2_val) then
      pc_next <= std_ulogic_vector(unsigned(pc) + unsigned(ctrl.imm));
    else
      pc_next <= std_ulogic_vector(unsigned(pc) + 4);
    end if;
  end process;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= RESET_PC;
      else
        pc <= pc_next;
      end if;
    end if;
  end process;
  trap <= bool_to_sl(ctrl.illegal) and not rst;
end architecture;
