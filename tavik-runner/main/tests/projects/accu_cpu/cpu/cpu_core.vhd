library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

-- Fetch, execute in one cycle each; loads go through the data memory in the execute cycle.
entity cpu_core is
  generic (TRACE : boolean := false);
  port (
    clk, rst  : in std_logic;
    pc        : out unsigned(ADDR_W - 1 downto 0);
    instr     : in word_t;
    mem_addr  : out unsigned(ADDR_W - 1 downto 0);
    mem_wdata : out acc_t;
    mem_we    : out std_logic;
    mem_rdata : in acc_t;
    out_data  : out acc_t;
    out_valid : out std_logic;
    halted    : out boolean);
end entity;

architecture rtl of cpu_core is
  type phase_t is (FETCH, EXECUTE, STOPPED);
  signal phase : phase_t := FETCH;
  signal pc_r : unsigned(ADDR_W - 1 downto 0) := (others => '0');
  signal acc : acc_t := (others => '0');
  signal ir : instr_t := (OP_NOP, (others => '0'));
  signal alu_b, alu_y : acc_t;
  signal alu_zero : boolean;
  signal zero_flag : boolean := true;
begin
  alu_b <= mem_rdata when uses_memory(ir.op) else resize(ir.operand, ACC_W);
  alu_i : entity work.alu port map (op => ir.op, a => acc, b => alu_b, y => alu_y, zero => alu_zero);

  mem_addr <= ir.operand(ADDR_W - 1 downto 0);
  mem_wdata <= acc;
  mem_we <= '1' when phase = EXECUTE and ir.op = OP_STA else '0';
  pc <= pc_r;
  halted <= phase = STOPPED;

  process (clk)
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        phase <= FETCH;
        pc_r <= (others => '0');
        acc <= (others => '0');
      else
        case phase is
          when FETCH =>
            ir <= decode(instr);
            if TRACE then
              report to_hstring(pc_r) & ": " & disassemble(instr);
            end if;
            pc_r <= pc_r + 1;
            phase <= EXECUTE;
          when EXECUTE =>
            phase <= FETCH;
            case ir.op is
              when OP_NOP | OP_STA => null;
              when OP_JMP => pc_r <= ir.operand(ADDR_W - 1 downto 0);
              when OP_JZ =>
                if zero_flag then
                  pc_r <= ir.operand(ADDR_W - 1 downto 0);
                end if;
              when OP_JNZ =>
                if not zero_flag then
                  pc_r <= ir.operand(ADDR_W - 1 downto 0);
                end if;
              when OP_OUT =>
                out_data <= acc;
                out_valid <= '1';
              when OP_HLT => phase <= STOPPED;
              when others =>
                acc <= alu_y;
                zero_flag <= alu_zero;
            end case;
          when STOPPED => null;
        end case;
      end if;
    end if;
  end process;
end architecture;
