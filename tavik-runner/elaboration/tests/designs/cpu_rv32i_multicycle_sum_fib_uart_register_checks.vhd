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
use std.textio.all;
use work.rv32_pkg.all;
entity tb is end;
architecture sim of tb is
  constant F3_ADD : std_logic_vector(2 downto 0) := "000";
  -- sum 1..10 into x3, fib(12) into x6, print "OK\n" via UART at 0x80000000, store sum to dmem[0], load back
  constant PROG : word_array_t := (
    i_type(10, 0, "000", 1, OPC_OPIMM),          -- 0  x1 = 10
    i_type(0, 0, "000", 3, OPC_OPIMM),           -- 4  x3 = 0
    r_type("0000000", 1, 3, "000", 3),           -- 8  x3 += x1
    i_type(-1, 1, "000", 1, OPC_OPIMM),          -- 12 x1 -= 1
    b_type(-8, 0, 1, "001"),                     -- 16 bne x1, x0, -8
    i_type(0, 0, "000", 4, OPC_OPIMM),           -- 20 x4 = 0 (fib a)
    i_type(1, 0, "000", 5, OPC_OPIMM),           -- 24 x5 = 1 (fib b)
    i_type(12, 0, "000", 7, OPC_OPIMM),          -- 28 x7 = 12
    r_type("0000000", 5, 4, "000", 6),           -- 32 x6 = x4 + x5
    i_type(0, 5, "000", 4, OPC_OPIMM),           -- 36 x4 = x5
    i_type(0, 6, "000", 5, OPC_OPIMM),           -- 40 x5 = x6
    i_type(-1, 7, "000", 7, OPC_OPIMM),          -- 44 x7 -= 1
    b_type(-16, 0, 7, "001"),                    -- 48 bne x7, x0, -16
    u_type(16#80000#, 8, OPC_LUI),               -- 52 x8 = 0x80000000
    i_type(79, 0, "000", 9, OPC_OPIMM),          -- 56 'O'
    s_type(0, 9, 8, "010"),                      -- 60 sw x9, 0(x8)
    i_type(75, 0, "000", 9, OPC_OPIMM),          -- 64 'K'
    s_type(0, 9, 8, "010"),                      -- 68
    i_type(10, 0, "000", 9, OPC_OPIMM),          -- 72 '\n'
    s_type(0, 9, 8, "010"),                      -- 76
    s_type(4, 3, 0, "010"),                      -- 80 sw x3, 4(x0)
    i_type(4, 0, "010", 10, OPC_LOAD),           -- 84 lw x10, 4(x0)
    i_type(-100, 0, "000", 11, OPC_OPIMM),       -- 88 x11 = -100
    i_type(4, 11, "101", 12, OPC_OPIMM) or x"40000000", -- 92 srai x12, x11, 4
    i_type(28, 11, "101", 13, OPC_OPIMM),        -- 96 srli x13, x11, 28
    r_type("0000000", 0, 11, "010", 14),         -- 100 slt x14, x11, x0
    r_type("0000000", 0, 11, "011", 15),         -- 104 sltu x15, x11, x0
    j_type(8, 16),                               -- 108 jal x16, +8
    i_type(1, 0, "000", 17, OPC_OPIMM),          -- 112 skipped
    i_type(0, 0, "000", 0, OPC_OPIMM) or x"00700000", -- 116 addi x0, x0, 7 (x0 stays 0)
    ECALL);                                      -- 120
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal uart_we : std_logic;
  signal uart_data : std_logic_vector(7 downto 0);
  signal dbg_reg : reg_idx_t := 0;
  signal dbg_val : word_t;
  signal cycles : natural := 0;
begin
  clk <= not clk after 5 ns;
  rst <= '0' after 12 ns;
  dut : entity work.cpu generic map (PROGRAM => PROG) port map (clk, rst, halted, uart_we, uart_data, dbg_reg, dbg_val);

  uart : process (clk)
    variable l : line;
  begin
    if rising_edge(clk) and uart_we = '1' then
      if uart_data = x"0A" then writeline(output, l);
      else write(l, character'val(to_integer(unsigned(uart_data)))); end if;
    end if;
  end process;

  count : process (clk) begin
    if rising_edge(clk) then cycles <= cycles + 1; end if;
  end process;

  check : process
    type expect_t is array (natural range <>) of integer;
    constant EXPECT : expect_t(0 to 17) := (0, 0, 0, 55, 144, 233, 233, 0, integer'low, 10, 55, -100, -7, 15, 1, 0, 112, 0);
    variable fails : natural := 0;
  begin
    wait until halted for 100 us;
    assert halted report "cpu did not halt" severity failure;
    report "halted after " & integer'image(cycles) & " cycles";
    for i in EXPECT'range loop
      dbg_reg <= i;
      wait for 1 ns;
      if to_integer(signed(dbg_val)) /= EXPECT(i) then
        report "x" & integer'image(i) & " = " & integer'image(to_integer(signed(dbg_val))) & ", expected " & integer'image(EXPECT(i)) severity error;
        fails := fails + 1;
      end if;
    end loop;
    assert fails = 0 report integer'image(fails) & " register checks failed" severity failure;
    report "all register checks passed";
    std.env.finish;
  end process;
end;
