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
use ieee.numeric_std.all;
use work.rv32_pkg.all;

entity cpu is
  generic (IMEM_WORDS : positive := 64; DMEM_WORDS : positive := 64; PROGRAM : word_array_t);
  port (clk, rst : in std_logic;
        halted : out boolean;
        uart_we : out std_logic; uart_data : out std_logic_vector(7 downto 0);
        dbg_reg : in reg_idx_t; dbg_val : out word_t);
end;

architecture rtl of cpu is
  type state_t is (S_FETCH, S_DECODE, S_EXECUTE, S_MEM, S_WRITEBACK, S_HALT);
  type regs_t is array (0 to 31) of signed(31 downto 0);
  type dmem_t is array (0 to DMEM_WORDS - 1) of word_t;

  function init_imem return word_array_t is
    variable m : word_array_t(0 to IMEM_WORDS - 1) := (others => x"00000013");
  begin
    for i in PROGRAM'range loop
      m(i - PROGRAM'low) := PROGRAM(i);
    end loop;
    return m;
  end function;
  constant IMEM : word_array_t(0 to IMEM_WORDS - 1) := init_imem;

  signal state : state_t;
  signal pc : unsigned(31 downto 0);
  signal ir : word_t;
  signal regs : regs_t := (others => (others => '0'));
  signal dmem : dmem_t := (others => (others => '0'));
  signal a, b, alu_out, mem_rd : signed(31 downto 0);
  signal imm : signed(31 downto 0);
begin
  dbg_val <= std_logic_vector(regs(dbg_reg));
  halted <= state = S_HALT;

  process (clk)
    variable opc : std_logic_vector(6 downto 0);
    variable f3 : std_logic_vector(2 downto 0);
    variable res : signed(31 downto 0);
    variable taken : boolean;
    variable addr : unsigned(31 downto 0);
    variable rd : natural;
  begin
    if rising_edge(clk) then
      uart_we <= '0';
      if rst = '1' then
        state <= S_FETCH;
        pc <= (others => '0');
      else
        opc := ir(6 downto 0);
        f3 := ir(14 downto 12);
        rd := to_integer(unsigned(ir(11 downto 7)));
        case state is
          when S_FETCH =>
            ir <= IMEM(to_integer(pc(31 downto 2)));
            state <= S_DECODE;
          when S_DECODE =>
            a <= regs(to_integer(unsigned(ir(19 downto 15))));
            b <= regs(to_integer(unsigned(ir(24 downto 20))));
            case opc is
              when OPC_STORE => imm <= resize(signed(std_logic_vector'(ir(31 downto 25) & ir(11 downto 7))), 32);
              when OPC_BRANCH => imm <= resize(signed(std_logic_vector'(ir(31) & ir(7) & ir(30 downto 25) & ir(11 downto 8) & '0')), 32);
              when OPC_LUI | OPC_AUIPC => imm <= signed(std_logic_vector'(ir(31 downto 12) & x"000"));
              when OPC_JAL => imm <= resize(signed(std_logic_vector'(ir(31) & ir(19 downto 12) & ir(20) & ir(30 downto 21) & '0')), 32);
              when others => imm <= resize(signed(ir(31 downto 20)), 32);
            end case;
            state <= S_EXECUTE;
          when S_EXECUTE =>
            state <= S_WRITEBACK;
            case opc is
              when OPC_OP | OPC_OPIMM =>
                if opc = OPC_OPIMM then res := imm; else res := b; end if;
                case f3 is
                  when "000" =>
                    if opc = OPC_OP and ir(30) = '1' then alu_out <= a - res; else alu_out <= a + res; end if;
                  when "001" => alu_out <= shift_left(a, to_integer(unsigned(res(4 downto 0))));
                  when "010" => alu_out <= (0 => '1', others => '0') when a < res else (others => '0');
                  when "011" => alu_out <= (0 => '1', others => '0') when unsigned(a) < unsigned(res) else (others => '0');
                  when "100" => alu_out <= a xor res;
                  when "101" =>
                    if ir(30) = '1' then
                      alu_out <= shift_right(a, to_integer(unsigned(res(4 downto 0))));
                    else
                      alu_out <= signed(shift_right(unsigned(a), to_integer(unsigned(res(4 downto 0)))));
                    end if;
                  when "110" => alu_out <= a or res;
                  when "111" => alu_out <= a and res;
                  when others => null;
                end case;
              when OPC_LUI => alu_out <= imm;
              when OPC_AUIPC => alu_out <= signed(pc) + imm;
              when OPC_JAL =>
                alu_out <= signed(pc) + 4;
                pc <= unsigned(signed(pc) + imm);
              when OPC_JALR =>
                alu_out <= signed(pc) + 4;
                pc <= unsigned(a + imm) and not to_unsigned(1, 32);
              when OPC_BRANCH =>
                case f3 is
                  when "000" => taken := a = b;
                  when "001" => taken := a /= b;
                  when "100" => taken := a < b;
                  when "101" => taken := a >= b;
                  when "110" => taken := unsigned(a) < unsigned(b);
                  when "111" => taken := unsigned(a) >= unsigned(b);
                  when others => taken := false;
                end case;
                if taken then pc <= unsigned(signed(pc) + imm); else pc <= pc + 4; end if;
                state <= S_FETCH;
              when OPC_LOAD | OPC_STORE =>
                alu_out <= a + imm;
                state <= S_MEM;
              when OPC_SYSTEM => state <= S_HALT;
              when others =>
                report "illegal instruction " & to_hstring(ir) & " at " & to_hstring(pc) severity error;
                state <= S_HALT;
            end case;
          when S_MEM =>
            addr := unsigned(alu_out);
            if opc = OPC_STORE then
              if addr = x"80000000" then
                uart_we <= '1';
                uart_data <= std_logic_vector(b(7 downto 0));
              else
                dmem(to_integer(addr(31 downto 2))) <= std_logic_vector(b);
              end if;
              pc <= pc + 4;
              state <= S_FETCH;
            else
              mem_rd <= signed(dmem(to_integer(addr(31 downto 2))));
              state <= S_WRITEBACK;
            end if;
          when S_WRITEBACK =>
            if opc = OPC_LOAD then res := mem_rd; else res := alu_out; end if;
            if rd /= 0 then regs(rd) <= res; end if;
            if opc /= OPC_JAL and opc /= OPC_JALR then pc <= pc + 4; end if;
            state <= S_FETCH;
          when S_HALT => null;
        end case;
      end if;
    end if;
  end process;
end;


library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity uart_tx is
  generic (CLKS_PER_BIT : positive := 4);
  port (clk, rst : in std_logic; we : in std_logic; data : in std_logic_vector(7 downto 0);
        busy : out std_logic; tx : out std_logic);
end;
architecture rtl of uart_tx is
  type state_t is (IDLE, START, BITS, STOP);
  type fifo_t is array (0 to 15) of std_logic_vector(7 downto 0);
  signal fifo : fifo_t;
  signal head, tail : unsigned(3 downto 0) := (others => '0');
  signal state : state_t := IDLE;
  signal shreg : std_logic_vector(7 downto 0);
  signal bit_n : natural range 0 to 7 := 0;
  signal tick : natural range 0 to CLKS_PER_BIT - 1 := 0;
begin
  busy <= '0' when state = IDLE and head = tail else '1';
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE; tx <= '1'; head <= (others => '0'); tail <= (others => '0');
      else
        if we = '1' then
          fifo(to_integer(head)) <= data;
          head <= head + 1;
          assert head + 1 /= tail report "uart fifo overflow" severity failure;
        end if;
        if tick /= CLKS_PER_BIT - 1 and state /= IDLE then
          tick <= tick + 1;
        else
          tick <= 0;
          case state is
            when IDLE =>
              if head /= tail then
                shreg <= fifo(to_integer(tail)); tail <= tail + 1; state <= START; tx <= '0';
              end if;
            when START => state <= BITS; tx <= shreg(0); bit_n <= 0;
            when BITS =>
              if bit_n = 7 then state <= STOP; tx <= '1';
              else bit_n <= bit_n + 1; tx <= shreg(bit_n + 1); end if;
            when STOP => state <= IDLE;
          end case;
        end if;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.rv32_pkg.all;
entity tb is
  generic (CLK_PERIOD : time := 10 ns; CLKS_PER_BIT : positive := 4);
end;
architecture sim of tb is
  function addi(rd, rs1 : reg_idx_t; imm : integer) return word_t is
  begin
    return i_type(imm, rs1, "000", rd, OPC_OPIMM);
  end function;
  function sw(rs2, rs1 : reg_idx_t; imm : integer) return word_t is
  begin
    return s_type(imm, rs2, rs1, "010");
  end function;
  -- x3 = sum 1..10; print "S=" then decimal digits of x3 then newline, via UART at 0x80000000
  constant PROG : word_array_t := (
    addi(1, 0, 10),                    -- 0
    addi(3, 0, 0),                     -- 4
    r_type("0000000", 1, 3, "000", 3), -- 8  loop: x3 += x1
    addi(1, 1, -1),                    -- 12
    b_type(-8, 0, 1, "001"),           -- 16 bne x1, x0, loop
    u_type(16#80000#, 8, OPC_LUI),     -- 20 x8 = uart
    addi(9, 0, 83), sw(9, 8, 0),       -- 24, 28 'S'
    addi(9, 0, 61), sw(9, 8, 0),       -- 32, 36 '='
    addi(4, 3, 0),                     -- 40 x4 = value
    addi(5, 0, 0),                     -- 44 x5 = tens
    addi(6, 0, 10),                    -- 48 x6 = 10
    b_type(16, 6, 4, "100"),           -- 52 blt x4, x6, +16 -> 68
    r_type("0100000", 6, 4, "000", 4), -- 56 x4 -= 10
    addi(5, 5, 1),                     -- 60 tens++
    j_type(-12, 0),                    -- 64 j 52
    addi(5, 5, 48), sw(5, 8, 0),       -- 68, 72 tens digit
    addi(4, 4, 48), sw(4, 8, 0),       -- 76, 80 ones digit
    addi(9, 0, 10), sw(9, 8, 0),       -- 84, 88 newline
    ECALL);                            -- 92
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal uart_we : std_logic;
  signal uart_data : std_logic_vector(7 downto 0);
  signal busy, tx : std_logic;
  signal dbg_reg : reg_idx_t := 3;
  signal dbg_val : word_t;
  signal sim_done : boolean := false;
  signal rx_text : string(1 to 8) := (others => ' ');
  signal rx_len : natural := 0;
begin
  clk <= not clk after CLK_PERIOD / 2 when not sim_done;
  rst <= '1', '0' after 2.5 * CLK_PERIOD;
  dut : entity work.cpu generic map (IMEM_WORDS => 32, DMEM_WORDS => 16, PROGRAM => PROG)
    port map (clk => clk, rst => rst, halted => halted, uart_we => uart_we, uart_data => uart_data,
              dbg_reg => dbg_reg, dbg_val => dbg_val);
  tx_i : entity work.uart_tx generic map (CLKS_PER_BIT => CLKS_PER_BIT)
    port map (clk, rst, uart_we, uart_data, busy, tx);

  rx : process
    constant BIT_TIME : time := CLKS_PER_BIT * CLK_PERIOD;
    variable c : std_logic_vector(7 downto 0);
    variable l : line;
  begin
    wait until rst = '0';
    loop
      wait until falling_edge(tx);
      wait for BIT_TIME / 2;
      assert tx = '0' report "false start bit at " & time'image(now) severity error;
      for i in 0 to 7 loop
        wait for BIT_TIME;
        c(i) := tx;
      end loop;
      wait for BIT_TIME;
      assert tx = '1' report "framing error" severity error;
      if c = x"0A" then
        rx_len <= l'length;
        rx_text(1 to l'length) <= l.all;
        writeline(output, l);
      else
        write(l, character'val(to_integer(unsigned(c))));
      end if;
    end loop;
  end process;

  check : process
  begin
    wait until halted for 100 us;
    assert halted report "cpu did not halt" severity failure;
    wait until busy = '0' for 10 us;
    wait for 12 * CLKS_PER_BIT * CLK_PERIOD;
    assert to_integer(unsigned(dbg_val)) = 55 report "x3 = " & to_hstring(dbg_val) severity failure;
    assert rx_text(1 to rx_len) = "S=55" report "uart saw wrong text" severity failure;
    report "uart saw """ & rx_text(1 to rx_len) & """ at " & time'image(now);
    sim_done <= true;
    wait;
  end process;
end;
