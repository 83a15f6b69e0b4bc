-- Two-read one-write register file with record ports, write-through bypass and a zero register
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rf_pkg is
  constant XLEN : positive := 16;
  subtype reg_idx is unsigned(2 downto 0);
  subtype word is std_logic_vector(XLEN - 1 downto 0);
  type wr_port is record
    en   : std_logic;
    addr : reg_idx;
    data : word;
  end record;
  type rd_req is record
    a, b : reg_idx;
  end record;
  type rd_rsp is record
    a, b : word;
    hazard : std_logic;
  end record;
  type reg_array is array (natural range <>) of word;
  constant WR_IDLE : wr_port := (en => '0', addr => (others => '0'), data => (others => '0'));
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rf_pkg.all;

entity regfile is
  generic (BYPASS : boolean := true);
  port (clk : in std_logic; wr : in wr_port; req : in rd_req; rsp : out rd_rsp;
        dump : out reg_array(0 to 7));
end entity;

architecture rtl of regfile is
  signal regs : reg_array(0 to 7) := (others => (others => '0'));

  function read(r : reg_array; w : wr_port; idx : reg_idx; bp : boolean) return word is
  begin
    if idx = 0 then
      return (others => '0');
    elsif bp and w.en = '1' and w.addr = idx then
      return w.data;
    else
      return r(to_integer(idx));
    end if;
  end function;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if wr.en = '1' and wr.addr /= 0 then
        regs(to_integer(wr.addr)) <= wr.data;
      end if;
    end if;
  end process;

  rsp.a <= read(regs, wr, req.a, BYPASS);
  rsp.b <= read(regs, wr, req.b, BYPASS);
  rsp.hazard <= '1' when wr.en = '1' and wr.addr /= 0 and (wr.addr = req.a or wr.addr = req.b) else '0';
  dump <= regs;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rf_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal wr : wr_port := WR_IDLE;
  signal req : rd_req := (others => (others => '0'));
  signal rsp_bp, rsp_nb : rd_rsp;
  signal dump_bp : reg_array(0 to 7);
begin
  bp : entity work.regfile port map (clk => clk, wr => wr, req => req, rsp => rsp_bp, dump => dump_bp);
  nb : entity work.regfile generic map (BYPASS => false)
    port map (clk => clk, wr => wr, req => req, rsp => rsp_nb, dump => open);

  process
    procedure edge is
    begin
      wait for 5 ns; clk <= '1'; wait for 5 ns; clk <= '0';
    end procedure;
    procedure write(a : natural; d : word) is
    begin
      wr <= (en => '1', addr => to_unsigned(a, 3), data => d);
    end procedure;
  begin
    for i in 0 to 7 loop
      write(i, std_logic_vector(to_unsigned(16#1111# * i, XLEN)));
      edge;
    end loop;
    wr.en <= '0';
    req <= (a => "000", b => "111");
    wait for 1 ns;
    assert rsp_bp.a = x"0000" and rsp_bp.b = x"7777" report "plain read" severity error;
    -- read the register being written: bypass sees the new value, the other the old one
    write(3, x"BEEF");
    req.a <= "011";
    wait for 1 ns;
    report "during write: bypass " & to_hstring(rsp_bp.a) & " plain " & to_hstring(rsp_nb.a) & " hazard "
      & to_string(rsp_bp.hazard);
    edge;
    wr.en <= '0';
    wait for 1 ns;
    assert rsp_bp.a = x"BEEF" and rsp_nb.a = x"BEEF" and rsp_bp.hazard = '0' severity error;
    -- writes to register zero are dropped
    write(0, x"FFFF");
    req.b <= "000";
    wait for 1 ns;
    assert rsp_bp.b = x"0000" and rsp_bp.hazard = '0' report "zero register bypassed" severity error;
    edge;
    wr <= WR_IDLE;
    wait for 1 ns;
    for i in dump_bp'range loop
      report "r" & integer'image(i) & " = " & to_hstring(dump_bp(i));
    end loop;
    wait;
  end process;
end architecture;
