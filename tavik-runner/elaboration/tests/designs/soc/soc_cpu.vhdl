library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity soc_cpu is
  generic (RESET_PC : natural := 0);
  port (
    clk, rst  : in  std_logic;
    imem_addr : out unsigned(6 downto 0);
    imem_data : in  word_t;
    req       : out bus_req_t;
    rsp       : in  bus_rsp_t;
    irq       : in  std_logic;
    halted    : out std_logic;
    retired   : out natural
  );
end entity;

architecture rtl of soc_cpu is
  type state_t is (S_FETCH, S_EXEC, S_MEM, S_WB, S_HALT);
  type regfile_t is array (reg_idx_t) of signed(31 downto 0);
  signal state : state_t := S_FETCH;
  signal pc, epc : unsigned(6 downto 0) := to_unsigned(RESET_PC, 7);
  signal ir : word_t := (others => '0');
  signal regs : regfile_t := (others => (others => '0'));
  signal ie : std_logic := '0';
  signal load_rd : reg_idx_t := 0;
  signal count : natural := 0;
begin
  imem_addr <= pc;
  halted <= '1' when state = S_HALT else '0';
  retired <= count;

  process (clk)
    variable op : std_logic_vector(3 downto 0);
    variable rd, rs, rt : reg_idx_t;
    variable imm : signed(31 downto 0);
    variable a, b : signed(31 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= S_FETCH;
        pc <= to_unsigned(RESET_PC, pc'length);
        ie <= '0';
        req <= BUS_IDLE;
        count <= 0;
      else
        case state is
          when S_FETCH =>
            if irq = '1' and ie = '1' then
              epc <= pc;
              pc <= to_unsigned(ISR_ADDR, pc'length);
              ie <= '0';
            else
              ir <= imem_data;
              pc <= pc + 1;
              state <= S_EXEC;
            end if;
          when S_EXEC =>
            op := ir(31 downto 28);
            rd := to_integer(unsigned(ir(27 downto 24)));
            rs := to_integer(unsigned(ir(23 downto 20)));
            rt := to_integer(unsigned(ir(19 downto 16)));
            imm := resize(signed(ir(15 downto 0)), 32);
            a := regs(rs);
            b := regs(rt);
            state <= S_FETCH;
            count <= count + 1;
            case op is
              when OP_LI   => regs(rd) <= imm;
              when OP_ADD  => regs(rd) <= a + b;
              when OP_SUB  => regs(rd) <= a - b;
              when OP_ADDI => regs(rd) <= a + imm;
              when OP_AND  => regs(rd) <= a and b;
              when OP_XOR  => regs(rd) <= a xor b;
              when OP_SHL =>
                if imm >= 0 then
                  regs(rd) <= signed(shift_left(unsigned(a), to_integer(imm)));
                else
                  regs(rd) <= signed(shift_right(unsigned(a), to_integer(-imm)));
                end if;
              when OP_LD =>
                req.addr <= unsigned(std_logic_vector(resize(a + imm, 16)));
                req.re <= '1';
                load_rd <= rd;
                state <= S_MEM;
              when OP_ST =>
                req.addr <= unsigned(std_logic_vector(resize(a + imm, 16)));
                req.wdata <= std_logic_vector(b);
                req.we <= '1';
                state <= S_MEM;
              when OP_BEQ =>
                if a = b then
                  pc <= unsigned(ir(6 downto 0));
                end if;
              when OP_BNE =>
                if a /= b then
                  pc <= unsigned(ir(6 downto 0));
                end if;
              when OP_JMP  => pc <= unsigned(ir(6 downto 0));
              when OP_RETI =>
                pc <= epc;
                ie <= '1';
              when OP_EI   => ie <= '1';
              when OP_HALT => state <= S_HALT;
              when others  => null;
            end case;
          when S_MEM =>
            req.re <= '0';
            req.we <= '0';
            if req.re = '1' then
              state <= S_WB;
            else
              state <= S_FETCH;
            end if;
          when S_WB =>
            regs(load_rd) <= signed(rsp.rdata);
            state <= S_FETCH;
          when S_HALT =>
            null;
        end case;
        regs(0) <= (others => '0');
      end if;
    end if;
  end process;
end architecture;
