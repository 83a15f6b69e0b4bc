library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.soc_pkg.all;
use work.prog_pkg.all;

entity tb is
  generic (EXPECT_PRODUCT : integer := 41);
end entity;

architecture bench of tb is
  component soc_cpu is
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
  end component;

  type sb_t is protected
    procedure push(c : character);
    impure function pop return character;
    impure function empty return boolean;
    procedure mismatch;
    impure function errors return natural;
  end protected;
  type sb_t is protected body
    type store_t is array (0 to 15) of character;
    variable q : store_t;
    variable head, tail : natural := 0;
    variable errs : natural := 0;
    procedure push(c : character) is
    begin
      q(tail mod 16) := c;
      tail := tail + 1;
    end procedure;
    impure function pop return character is
    begin
      head := head + 1;
      return q((head - 1) mod 16);
    end function;
    impure function empty return boolean is
    begin
      return head = tail;
    end function;
    procedure mismatch is
    begin
      errs := errs + 1;
    end procedure;
    impure function errors return natural is
    begin
      return errs;
    end function;
  end protected body;
  shared variable expected : sb_t;

  signal clk, rst : std_logic := '0';
  signal imem_addr : unsigned(6 downto 0);
  signal imem_data : word_t;
  signal req : bus_req_t;
  signal rsp, ram_rsp, uart_rsp : bus_rsp_t;
  signal halted, serial : std_logic;
  signal retired : natural;
  signal ram : ram_t(0 to 15);
  signal ram_sel, uart_sel : std_logic;
  signal stop_clock : boolean := false;
begin
  clk <= '0' when stop_clock else not clk after 5 ns;

  cpu : soc_cpu port map (clk, rst, imem_addr, imem_data, req, rsp, '0', halted, retired);
  rom : entity work.hex_rom generic map (FILE_NAME => PROG_FILE) port map (imem_addr, imem_data);
  ram_sel <= '1' when device_of(req.addr) = DEV_RAM else '0';
  uart_sel <= '1' when device_of(req.addr) = DEV_UART else '0';
  mem : entity work.soc_ram generic map (16) port map (clk, ram_sel, req, ram_rsp, ram);
  uart : entity work.soc_uart generic map (CLKS_PER_BIT => 4)
    port map (clk => clk, rst => rst, sel => uart_sel, req => req, rsp => uart_rsp, tx => serial, rx => serial);
  with device_of(req.addr) select rsp <=
    ram_rsp when DEV_RAM,
    uart_rsp when DEV_UART,
    (rdata => (others => '0')) when others;

  -- the UART's receive side, read back through its registers, must match what was sent
  rx_check : process
    variable l : line;
    variable c : character;
    variable b : std_logic_vector(7 downto 0);
  begin
    wait until falling_edge(serial);
    wait for 60 ns;
    for i in b'reverse_range loop
      b(i) := serial;
      wait for 40 ns;
    end loop;
    c := character'val(to_integer(unsigned(b)));
    if expected.empty then
      report "unexpected byte " & to_hex(b) severity error;
      expected.mismatch;
    elsif expected.pop /= c then
      report "wrong byte " & to_hex(b) severity error;
      expected.mismatch;
    end if;
    if c = LF then
      writeline(output, l);
    else
      write(l, c);
    end if;
  end process;

  main : process
    constant msg : string := "OK" & LF;
  begin
    for i in msg'range loop
      expected.push(msg(i));
    end loop;
    rst <= '1';
    wait for 20 ns;
    rst <= '0';
    wait until halted = '1';
    wait for 200 ns;
    report "retired " & integer'image(retired) & " instructions by " & time'image(now);
    if to_integer(signed(ram(8))) /= EXPECT_PRODUCT then
      report "product " & integer'image(to_integer(signed(ram(8)))) & " /= " & integer'image(EXPECT_PRODUCT)
        severity error;
      expected.mismatch;
    end if;
    assert expected.empty report "bytes not received" severity error;
    stop_clock <= true;
    assert expected.errors = 0 report integer'image(expected.errors) & " errors" severity failure;
    std.env.finish;
  end process;
end architecture;
