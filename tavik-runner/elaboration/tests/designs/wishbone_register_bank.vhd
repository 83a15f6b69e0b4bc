-- A Wishbone register bank with record buses, byte lanes and a bench of BFM procedures on signal parameters.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  type wb_m2s_t is record
    cyc  : std_logic;
    stb  : std_logic;
    we   : std_logic;
    adr  : unsigned(7 downto 0);
    dat  : std_logic_vector(31 downto 0);
    sel  : std_logic_vector(3 downto 0);
  end record;
  type wb_s2m_t is record
    ack : std_logic;
    err : std_logic;
    dat : std_logic_vector(31 downto 0);
  end record;
  constant WB_M2S_IDLE : wb_m2s_t := (cyc => '0', stb => '0', we => '0', adr => (others => '0'),
                                      dat => (others => '0'), sel => (others => '0'));
  type reg_array_t is array (natural range <>) of std_logic_vector(31 downto 0);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity wb_regs is
  generic (NREGS : positive := 8);
  port (
    clk  : in  std_logic;
    rst  : in  std_logic;
    m2s  : in  wb_m2s_t;
    s2m  : out wb_s2m_t;
    regs : out reg_array_t(0 to NREGS - 1);
    irq  : out std_logic
  );
end entity;

architecture rtl of wb_regs is
  signal r : reg_array_t(0 to NREGS - 1) := (others => (others => '0'));
  signal ack : std_logic := '0';
begin
  regs <= r;
  irq <= '1' when (r(0) and r(1)) /= x"00000000" else '0';
  process (clk)
    variable idx : integer;
  begin
    if rising_edge(clk) then
      s2m.err <= '0';
      ack <= '0';
      if rst = '1' then
        r <= (others => (others => '0'));
      elsif m2s.cyc = '1' and m2s.stb = '1' and ack = '0' then
        idx := to_integer(m2s.adr(7 downto 2));
        ack <= '1';
        if idx >= NREGS then
          s2m.err <= '1';
          s2m.dat <= (others => '0');
        elsif m2s.we = '1' then
          for b in 0 to 3 loop
            if m2s.sel(b) = '1' then
              r(idx)(8 * b + 7 downto 8 * b) <= m2s.dat(8 * b + 7 downto 8 * b);
            end if;
          end loop;
        else
          s2m.dat <= r(idx);
        end if;
      end if;
    end if;
  end process;
  s2m.ack <= ack;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal m2s : wb_m2s_t := WB_M2S_IDLE;
  signal s2m : wb_s2m_t;
  signal regs : reg_array_t(0 to 7);
  signal irq : std_logic;
  signal stop_clk : boolean := false;

  procedure wb_write(signal m : out wb_m2s_t; signal s : in wb_s2m_t; signal c : in std_logic;
                     addr : natural; data : std_logic_vector(31 downto 0);
                     sel : std_logic_vector(3 downto 0) := "1111") is
  begin
    m.cyc <= '1'; m.stb <= '1'; m.we <= '1';
    m.adr <= to_unsigned(addr, 8);
    m.dat <= data;
    m.sel <= sel;
    loop
      wait until rising_edge(c);
      exit when s.ack = '1';
    end loop;
    m <= WB_M2S_IDLE;
  end procedure;

  procedure wb_read(signal m : out wb_m2s_t; signal s : in wb_s2m_t; signal c : in std_logic;
                    addr : natural; data : out std_logic_vector(31 downto 0); err : out boolean) is
  begin
    m.cyc <= '1'; m.stb <= '1'; m.we <= '0';
    m.adr <= to_unsigned(addr, 8);
    m.sel <= "1111";
    loop
      wait until rising_edge(c);
      exit when s.ack = '1';
    end loop;
    data := s.dat;
    err := s.err = '1';
    m <= WB_M2S_IDLE;
  end procedure;

begin
  clk <= not clk after 5 ns when not stop_clk;
  dut : entity work.wb_regs generic map (NREGS => 8)
    port map (clk => clk, rst => rst, m2s => m2s, s2m => s2m, regs => regs, irq => irq);

  process
    variable d : std_logic_vector(31 downto 0);
    variable e : boolean;
    variable errors : natural := 0;
    procedure check(got, exp : std_logic_vector; msg : string) is
    begin
      if got /= exp then
        report msg & ": got " & to_hstring(got) & " expected " & to_hstring(exp) severity error;
        errors := errors + 1;
      else
        report msg & " ok: " & to_hstring(got);
      end if;
    end procedure;
  begin
    wait for 12 ns;
    rst <= '0';
    wait until rising_edge(clk);
    for i in 0 to 7 loop
      wb_write(m2s, s2m, clk, 4 * i, std_logic_vector(to_unsigned(i * 16#01010101#, 32)));
    end loop;
    for i in 7 downto 0 loop
      wb_read(m2s, s2m, clk, 4 * i, d, e);
      check(d, std_logic_vector(to_unsigned(i * 16#01010101#, 32)), "reg " & integer'image(i));
    end loop;
    wb_write(m2s, s2m, clk, 8, x"DEADBEEF", "0101");
    wb_read(m2s, s2m, clk, 8, d, e);
    check(d, x"02AD02EF", "byte lanes");
    wb_read(m2s, s2m, clk, 64, d, e);
    assert e report "expected bus error" severity error;
    report "irq=" & std_logic'image(irq);
    wb_write(m2s, s2m, clk, 0, x"0000000F");
    wb_write(m2s, s2m, clk, 4, x"00000003");
    wait until rising_edge(clk);
    report "irq=" & std_logic'image(irq) & " regs(1)=" & to_hstring(regs(1));
    assert irq = '1' report "irq missing" severity error;
    report "errors: " & integer'image(errors);
    stop_clk <= true;
    wait;
  end process;
end architecture;
