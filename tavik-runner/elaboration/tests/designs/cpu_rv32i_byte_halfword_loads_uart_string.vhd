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
entity byte_ram is
  generic (BYTES : positive := 64; INIT : string := "");
  port (clk : in std_logic; addr : in unsigned(31 downto 0); we : in std_logic; size : in std_logic_vector(1 downto 0);
        wdata : in word_t; rdata : out word_t);
end;
architecture rtl of byte_ram is
  type bytes_t is array (0 to BYTES - 1) of std_logic_vector(7 downto 0);
  function init_bytes return bytes_t is
    variable b : bytes_t := (others => x"00");
  begin
    for i in INIT'range loop
      b(i - INIT'low + 32) := std_logic_vector(to_unsigned(character'pos(INIT(i)), 8));
    end loop;
    return b;
  end function;
  signal mem : bytes_t := init_bytes;
  function at(a : unsigned; k : natural) return natural is
  begin
    return (to_integer(a) + k) mod BYTES;
  end function;
begin
  rdata <= mem(at(addr, 3)) & mem(at(addr, 2)) & mem(at(addr, 1)) & mem(at(addr, 0));
  process (clk) begin
    if rising_edge(clk) and we = '1' then
      mem(at(addr, 0)) <= wdata(7 downto 0);
      if size /= "00" then mem(at(addr, 1)) <= wdata(15 downto 8); end if;
      if size = "10" then
        mem(at(addr, 2)) <= wdata(23 downto 16);
        mem(at(addr, 3)) <= wdata(31 downto 24);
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
  generic (MESSAGE : string := "Hello, RV32!");
end;
architecture sim of tb is
  constant UART : natural := 16#80000#;
  function addi(rd, rs1 : reg_idx_t; imm : integer) return word_t is
  begin
    return i_type(imm, rs1, "000", rd, OPC_OPIMM);
  end function;
  -- copies the NUL-terminated string at 32 to the UART byte by byte, then tests sub-word loads and stores
  constant PROG : word_array_t := (
    addi(1, 0, 32),                         -- 0  x1 = string pointer
    u_type(UART, 8, OPC_LUI),               -- 4  x8 = uart
    i_type(0, 1, "100", 2, OPC_LOAD),       -- 8  loop: lbu x2, 0(x1)
    b_type(16, 0, 2, "000"),                -- 12 beq x2, x0, done (+16 -> 28)
    s_type(0, 2, 8, "000"),                 -- 16 sb x2, 0(x8)
    addi(1, 1, 1),                          -- 20
    j_type(-16, 0),                         -- 24 j loop (8)
    addi(9, 0, 10), s_type(0, 9, 8, "000"), -- 28, 32 newline
    addi(3, 0, -2),                         -- 36 x3 = 0xFFFFFFFE
    s_type(0, 3, 0, "010"),                 -- 40 sw x3, 0(x0)
    i_type(0, 0, "000", 4, OPC_LOAD),       -- 44 lb x4, 0(x0)  = -2
    i_type(0, 0, "100", 5, OPC_LOAD),       -- 48 lbu x5, 0(x0) = 254
    i_type(2, 0, "001", 6, OPC_LOAD),       -- 52 lh x6, 2(x0)  = -1
    i_type(2, 0, "101", 7, OPC_LOAD),       -- 56 lhu x7, 2(x0) = 65535
    addi(10, 0, 16#55#),                    -- 60
    s_type(1, 10, 0, "000"),                -- 64 sb x10, 1(x0)
    s_type(4, 10, 0, "001"),                -- 68 sh x10, 4(x0)
    i_type(0, 0, "010", 11, OPC_LOAD),      -- 72 lw x11, 0(x0) = 0xFFFF55FE
    i_type(4, 0, "010", 12, OPC_LOAD),      -- 76 lw x12, 4(x0) = 0x00000055
    i_type(32, 0, "010", 13, OPC_LOAD),     -- 80 lw x13, 32(x0) = "Hell" little-endian
    ECALL);
  type regs_t is array (0 to 31) of signed(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal clk : std_logic := '0';
  signal pc : unsigned(31 downto 0) := (others => '0');
  signal halted : boolean := false;
  signal maddr : unsigned(31 downto 0);
  signal mwe : std_logic := '0';
  signal msize : std_logic_vector(1 downto 0);
  signal mwdata, mrdata : word_t;
  type phase_t is (FETCH, EXEC, MEMORY, DONE);
  signal phase : phase_t := FETCH;
  signal ir : word_t;
  signal text_out : string(1 to 32) := (others => ' ');
  signal text_len : natural := 0;
begin
  clk <= not clk after 5 ns when not halted;
  ram : entity work.byte_ram generic map (BYTES => 64, INIT => MESSAGE) port map (clk, maddr, mwe, msize, mwdata, mrdata);

  process (clk)
    variable opc : std_logic_vector(6 downto 0);
    variable f3 : std_logic_vector(2 downto 0);
    variable rs1v, rs2v : signed(31 downto 0);
    variable imm_i, imm_s : signed(31 downto 0);
    variable rd : natural;
    variable ea : unsigned(31 downto 0);
    variable l : line;
    variable loaded : signed(31 downto 0);
  begin
    if rising_edge(clk) then
      mwe <= '0';
      case phase is
        when FETCH =>
          ir <= PROG(to_integer(pc(31 downto 2)));
          phase <= EXEC;
        when EXEC =>
          opc := ir(6 downto 0);
          f3 := ir(14 downto 12);
          rd := to_integer(unsigned(ir(11 downto 7)));
          rs1v := regs(to_integer(unsigned(ir(19 downto 15))));
          rs2v := regs(to_integer(unsigned(ir(24 downto 20))));
          imm_i := resize(signed(ir(31 downto 20)), 32);
          imm_s := resize(signed(std_logic_vector'(ir(31 downto 25) & ir(11 downto 7))), 32);
          phase <= FETCH;
          pc <= pc + 4;
          case opc is
            when OPC_OPIMM => if rd /= 0 then regs(rd) <= rs1v + imm_i; end if;
            when OPC_LUI => regs(rd) <= signed(ir(31 downto 12)) & x"000";
            when OPC_JAL =>
              pc <= unsigned(signed(pc) + resize(signed(std_logic_vector'(ir(31) & ir(19 downto 12) & ir(20) & ir(30 downto 21) & '0')), 32));
            when OPC_BRANCH =>
              if (f3 = "000" and rs1v = rs2v) or (f3 = "001" and rs1v /= rs2v) then
                pc <= unsigned(signed(pc) + resize(signed(std_logic_vector'(ir(31) & ir(7) & ir(30 downto 25) & ir(11 downto 8) & '0')), 32));
              end if;
            when OPC_LOAD =>
              maddr <= unsigned(rs1v + imm_i);
              phase <= MEMORY;
            when OPC_STORE =>
              ea := unsigned(rs1v + imm_s);
              if ea(31 downto 12) = to_unsigned(UART, 20) then
                if rs2v(7 downto 0) = x"0A" then
                  text_len <= l'length;
                  text_out(1 to l'length) <= l.all;
                  writeline(output, l);
                else
                  write(l, character'val(to_integer(unsigned(rs2v(7 downto 0)))));
                end if;
              else
                maddr <= ea; mwe <= '1'; msize <= f3(1 downto 0); mwdata <= std_logic_vector(rs2v);
              end if;
            when OPC_SYSTEM => phase <= DONE; halted <= true;
            when others => report "illegal " & to_hstring(ir) severity failure;
          end case;
        when MEMORY =>
          case f3 is
            when "000" => loaded := resize(signed(mrdata(7 downto 0)), 32);
            when "001" => loaded := resize(signed(mrdata(15 downto 0)), 32);
            when "100" => loaded := signed(resize(unsigned(mrdata(7 downto 0)), 32));
            when "101" => loaded := signed(resize(unsigned(mrdata(15 downto 0)), 32));
            when others => loaded := signed(mrdata);
          end case;
          if rd /= 0 then regs(rd) <= loaded; end if;
          phase <= FETCH;
        when DONE => null;
      end case;
    end if;
  end process;

  check : process
    type exp_t is array (4 to 13) of integer;
    constant EXPECT : exp_t := (-2, 254, -1, 65535, integer'low, 10, 16#55#, -16#0000AA02#, 16#55#, 16#6C6C6548#);
  begin
    wait until halted;
    for i in EXPECT'range loop
      report "x" & integer'image(i) & " = " & to_hstring(regs(i)) & " (" & integer'image(to_integer(regs(i))) & ")";
      assert to_integer(regs(i)) = EXPECT(i) report "x" & integer'image(i) & " wrong" severity error;
    end loop;
    assert text_out(1 to text_len) = MESSAGE report "uart text wrong: " & text_out(1 to text_len) severity failure;
    report "done at " & time'image(now);
    wait;
  end process;
end;
