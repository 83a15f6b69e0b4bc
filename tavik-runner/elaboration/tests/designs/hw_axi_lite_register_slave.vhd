-- AXI4-Lite register slave with independent address/data channels, byte strobes and an error response
-- for unmapped addresses, driven by a master bus-functional procedure set with out-of-order AW/W.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity axil_regs is
  generic (NREGS : positive := 4);
  port (aclk, aresetn : in std_logic;
        awvalid : in std_logic; awready : out std_logic; awaddr : in std_logic_vector(7 downto 0);
        wvalid : in std_logic; wready : out std_logic; wdata : in std_logic_vector(31 downto 0);
        wstrb : in std_logic_vector(3 downto 0);
        bvalid : out std_logic; bready : in std_logic; bresp : out std_logic_vector(1 downto 0);
        arvalid : in std_logic; arready : out std_logic; araddr : in std_logic_vector(7 downto 0);
        rvalid : out std_logic; rready : in std_logic; rdata : out std_logic_vector(31 downto 0);
        rresp : out std_logic_vector(1 downto 0));
end entity;

architecture rtl of axil_regs is
  type regs_t is array (0 to NREGS - 1) of std_logic_vector(31 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal aw_held, w_held : boolean := false;
  signal aw_addr : std_logic_vector(7 downto 0);
  signal w_data : std_logic_vector(31 downto 0);
  signal w_strb : std_logic_vector(3 downto 0);
  signal bvalid_i, rvalid_i : std_logic := '0';
  constant OKAY : std_logic_vector(1 downto 0) := "00";
  constant SLVERR : std_logic_vector(1 downto 0) := "10";
begin
  awready <= '1' when not aw_held and bvalid_i = '0' else '0';
  wready <= '1' when not w_held and bvalid_i = '0' else '0';
  arready <= not rvalid_i;
  bvalid <= bvalid_i;
  rvalid <= rvalid_i;

  write_side : process (aclk)
    variable a : std_logic_vector(7 downto 0);
    variable d : std_logic_vector(31 downto 0);
    variable s : std_logic_vector(3 downto 0);
    variable have_a, have_d : boolean;
    variable idx : natural;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        aw_held <= false; w_held <= false; bvalid_i <= '0';
      else
        if bvalid_i = '1' and bready = '1' then bvalid_i <= '0'; end if;
        have_a := aw_held; a := aw_addr;
        have_d := w_held; d := w_data; s := w_strb;
        if awvalid = '1' and not aw_held and bvalid_i = '0' then have_a := true; a := awaddr; end if;
        if wvalid = '1' and not w_held and bvalid_i = '0' then have_d := true; d := wdata; s := wstrb; end if;
        if have_a and have_d then
          idx := to_integer(unsigned(a(7 downto 2)));
          if idx < NREGS then
            for b in s'range loop
              if s(b) = '1' then regs(idx)(8 * b + 7 downto 8 * b) <= d(8 * b + 7 downto 8 * b); end if;
            end loop;
            bresp <= OKAY;
          else
            bresp <= SLVERR;
          end if;
          bvalid_i <= '1';
          aw_held <= false; w_held <= false;
        else
          aw_held <= have_a; aw_addr <= a;
          w_held <= have_d; w_data <= d; w_strb <= s;
        end if;
      end if;
    end if;
  end process;

  read_side : process (aclk)
    variable idx : natural;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        rvalid_i <= '0';
      elsif rvalid_i = '1' then
        if rready = '1' then rvalid_i <= '0'; end if;
      elsif arvalid = '1' then
        idx := to_integer(unsigned(araddr(7 downto 2)));
        if idx < NREGS then rdata <= regs(idx); rresp <= OKAY; else rdata <= x"DEADBEEF"; rresp <= SLVERR; end if;
        rvalid_i <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal aclk : std_logic := '0';
  signal aresetn : std_logic := '0';
  signal awvalid, awready, wvalid, wready, bvalid, bready, arvalid, arready, rvalid, rready : std_logic := '0';
  signal awaddr, araddr : std_logic_vector(7 downto 0) := x"00";
  signal wdata, rdata : std_logic_vector(31 downto 0) := (others => '0');
  signal wstrb : std_logic_vector(3 downto 0) := "0000";
  signal bresp, rresp : std_logic_vector(1 downto 0);
  signal finished : boolean := false;
begin
  aclk <= not aclk after 5 ns when not finished;
  dut : entity work.axil_regs
    port map (aclk, aresetn, awvalid, awready, awaddr, wvalid, wready, wdata, wstrb, bvalid, bready, bresp,
              arvalid, arready, araddr, rvalid, rready, rdata, rresp);

  master : process
    procedure write(addr : natural; data : std_logic_vector(31 downto 0); strb : std_logic_vector(3 downto 0);
                    data_first : boolean) is
    begin
      if data_first then
        wvalid <= '1'; wdata <= data; wstrb <= strb;
        wait until rising_edge(aclk) and wready = '1';
        wvalid <= '0';
        wait until rising_edge(aclk);
        awvalid <= '1'; awaddr <= std_logic_vector(to_unsigned(addr, 8));
        wait until rising_edge(aclk) and awready = '1';
        awvalid <= '0';
      else
        awvalid <= '1'; awaddr <= std_logic_vector(to_unsigned(addr, 8));
        wvalid <= '1'; wdata <= data; wstrb <= strb;
        wait until rising_edge(aclk) and awready = '1' and wready = '1';
        awvalid <= '0'; wvalid <= '0';
      end if;
      bready <= '1';
      wait until rising_edge(aclk) and bvalid = '1';
      bready <= '0';
      report "write " & to_hstring(std_logic_vector(to_unsigned(addr, 8))) & " strobe " & to_string(strb)
        & " resp " & to_string(bresp);
    end procedure;
    procedure read(addr : natural) is
    begin
      arvalid <= '1'; araddr <= std_logic_vector(to_unsigned(addr, 8));
      wait until rising_edge(aclk) and arready = '1';
      arvalid <= '0';
      rready <= '1';
      wait until rising_edge(aclk) and rvalid = '1';
      rready <= '0';
      report "read " & to_hstring(std_logic_vector(to_unsigned(addr, 8))) & " = " & to_hstring(rdata)
        & " resp " & to_string(rresp);
    end procedure;
  begin
    wait for 20 ns;
    wait until rising_edge(aclk);
    aresetn <= '1';
    write(16#00#, x"11223344", "1111", false);
    write(16#04#, x"AABBCCDD", "0101", true);
    write(16#08#, x"FFFFFFFF", "1000", false);
    write(16#40#, x"01010101", "1111", true);
    read(16#00#);
    read(16#04#);
    read(16#08#);
    read(16#0C#);
    read(16#40#);
    finished <= true;
    wait;
  end process;
end architecture;
