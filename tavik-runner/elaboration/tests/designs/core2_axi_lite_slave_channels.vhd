-- AXI4-Lite register slave: address and data write channels accepted in either order, byte strobes,
-- a read-only ID register and SLVERR on unmapped addresses; the master BFM drives the channels apart
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package axil_pkg is
  subtype addr_t is std_logic_vector(7 downto 0);
  subtype data_t is std_logic_vector(31 downto 0);
  subtype resp_t is std_logic_vector(1 downto 0);
  constant OKAY : resp_t := "00";
  constant SLVERR : resp_t := "10";
  type axil_m2s is record
    awaddr : addr_t; awvalid : std_logic;
    wdata : data_t; wstrb : std_logic_vector(3 downto 0); wvalid : std_logic;
    bready : std_logic;
    araddr : addr_t; arvalid : std_logic;
    rready : std_logic;
  end record;
  type axil_s2m is record
    awready, wready : std_logic;
    bresp : resp_t; bvalid : std_logic;
    arready : std_logic;
    rdata : data_t; rresp : resp_t; rvalid : std_logic;
  end record;
  constant M2S_IDLE : axil_m2s := (awaddr => x"00", awvalid => '0', wdata => (others => '0'), wstrb => "0000",
                                   wvalid => '0', bready => '0', araddr => x"00", arvalid => '0', rready => '0');
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity axil_regs is
  generic (ID : data_t := x"C0DE0001"; NREGS : positive := 4);
  port (aclk, aresetn : in std_logic; m : in axil_m2s; s : out axil_s2m);
end entity;

architecture rtl of axil_regs is
  type regs_t is array (0 to NREGS - 1) of data_t;
  signal regs : regs_t := (others => (others => '0'));
  signal aw_held, w_held : boolean := false;
  signal aw_addr : addr_t;
  signal w_data : data_t;
  signal w_strb : std_logic_vector(3 downto 0);
  signal bvalid, rvalid : std_logic := '0';
  signal bresp, rresp : resp_t := OKAY;
  signal rdata : data_t := (others => '0');

  -- register index of an address: ID at 0x00, registers from 0x10 on, word aligned
  function index_of(a : addr_t) return integer is
    variable u : natural := to_integer(unsigned(a));
  begin
    if u mod 4 /= 0 then return -2; end if;
    if u = 0 then return -1; end if;
    if u >= 16 and u < 16 + 4 * NREGS then return (u - 16) / 4; end if;
    return -2;
  end function;
begin
  s.awready <= '1' when not aw_held and bvalid = '0' else '0';
  s.wready <= '1' when not w_held and bvalid = '0' else '0';
  s.bvalid <= bvalid;
  s.bresp <= bresp;
  s.arready <= not rvalid;
  s.rvalid <= rvalid;
  s.rdata <= rdata;
  s.rresp <= rresp;

  write_side : process (aclk)
    variable have_aw, have_w : boolean;
    variable a : addr_t;
    variable d : data_t;
    variable st : std_logic_vector(3 downto 0);
    variable idx : integer;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        aw_held <= false; w_held <= false; bvalid <= '0';
      else
        have_aw := aw_held; have_w := w_held;
        a := aw_addr; d := w_data; st := w_strb;
        if m.awvalid = '1' and not aw_held and bvalid = '0' then
          have_aw := true; a := m.awaddr; aw_addr <= m.awaddr;
        end if;
        if m.wvalid = '1' and not w_held and bvalid = '0' then
          have_w := true; d := m.wdata; st := m.wstrb; w_data <= m.wdata; w_strb <= m.wstrb;
        end if;
        if have_aw and have_w then
          idx := index_of(a);
          if idx >= 0 then
            for b in 0 to 3 loop
              if st(b) = '1' then regs(idx)(8 * b + 7 downto 8 * b) <= d(8 * b + 7 downto 8 * b); end if;
            end loop;
            bresp <= OKAY;
          else
            bresp <= SLVERR;
          end if;
          bvalid <= '1';
          aw_held <= false; w_held <= false;
        else
          aw_held <= have_aw; w_held <= have_w;
        end if;
        if bvalid = '1' and m.bready = '1' then bvalid <= '0'; end if;
      end if;
    end if;
  end process;

  read_side : process (aclk)
    variable idx : integer;
  begin
    if rising_edge(aclk) then
      if aresetn = '0' then
        rvalid <= '0';
      elsif rvalid = '0' and m.arvalid = '1' then
        idx := index_of(m.araddr);
        rresp <= OKAY;
        if idx = -1 then rdata <= ID;
        elsif idx >= 0 then rdata <= regs(idx);
        else rdata <= x"DEADBEEF"; rresp <= SLVERR;
        end if;
        rvalid <= '1';
      elsif rvalid = '1' and m.rready = '1' then
        rvalid <= '0';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.axil_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal aclk : std_logic := '0';
  signal aresetn : std_logic := '0';
  signal m : axil_m2s := M2S_IDLE;
  signal s : axil_s2m;
  signal running : boolean := true;
begin
  aclk <= not aclk after 5 ns when running;
  dut : entity work.axil_regs port map (aclk, aresetn, m, s);

  process
    procedure write(addr : natural; data : data_t; strb : std_logic_vector(3 downto 0) := "1111";
                    w_delay : integer := 0; resp : out resp_t) is
    begin
      -- a positive delay sends the address first, a negative one the data first
      if w_delay <= 0 then
        m.wdata <= data; m.wstrb <= strb; m.wvalid <= '1';
      end if;
      if w_delay >= 0 then
        m.awaddr <= std_logic_vector(to_unsigned(addr, 8)); m.awvalid <= '1';
      end if;
      for i in 1 to abs w_delay loop
        wait until rising_edge(aclk);
        if s.awready = '1' then m.awvalid <= '0'; end if;
        if s.wready = '1' then m.wvalid <= '0'; end if;
      end loop;
      if w_delay > 0 then
        m.wdata <= data; m.wstrb <= strb; m.wvalid <= '1';
      elsif w_delay < 0 then
        m.awaddr <= std_logic_vector(to_unsigned(addr, 8)); m.awvalid <= '1';
      end if;
      loop
        wait until rising_edge(aclk);
        if s.awready = '1' then m.awvalid <= '0'; end if;
        if s.wready = '1' then m.wvalid <= '0'; end if;
        exit when (m.awvalid = '0' or s.awready = '1') and (m.wvalid = '0' or s.wready = '1');
      end loop;
      m.awvalid <= '0'; m.wvalid <= '0';
      m.bready <= '1';
      wait until rising_edge(aclk) and s.bvalid = '1';
      resp := s.bresp;
      m.bready <= '0';
    end procedure;

    procedure read(addr : natural; data : out data_t; resp : out resp_t) is
    begin
      m.araddr <= std_logic_vector(to_unsigned(addr, 8)); m.arvalid <= '1';
      wait until rising_edge(aclk) and s.arready = '1';
      m.arvalid <= '0'; m.rready <= '1';
      wait until rising_edge(aclk) and s.rvalid = '1';
      data := s.rdata; resp := s.rresp;
      m.rready <= '0';
    end procedure;

    variable d : data_t;
    variable r : resp_t;
  begin
    wait for 20 ns;
    aresetn <= '1';
    wait until rising_edge(aclk);
    read(0, d, r);
    report "id " & to_hstring(d) & " resp " & to_string(r);
    write(16#10#, x"11223344", resp => r);
    write(16#14#, x"AABBCCDD", w_delay => 3, resp => r);
    write(16#18#, x"01020304", w_delay => -2, resp => r);
    write(16#10#, x"FFFFFFFF", "0101", resp => r);
    write(16#40#, x"0BAD0BAD", resp => r);
    report "unmapped write resp " & to_string(r);
    for a in 0 to 4 loop
      read(16#10# + 4 * a, d, r);
      report "reg " & to_hstring(to_unsigned(16#10# + 4 * a, 8)) & " = " & to_hstring(d) & " resp " & to_string(r);
    end loop;
    read(16#11#, d, r);
    report "unaligned read resp " & to_string(r);
    running <= false;
    wait;
  end process;
end architecture;
