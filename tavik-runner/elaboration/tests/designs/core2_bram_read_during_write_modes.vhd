-- Block RAM model with a selectable read-during-write behaviour and a true dual-port variant
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ram_pkg is
  type rdw_mode_t is (READ_FIRST, WRITE_FIRST, NO_CHANGE);
  type word_array is array (natural range <>) of unsigned;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ram_pkg.all;

entity bram_sp is
  generic (AW : positive := 4; DW : positive := 8; MODE : rdw_mode_t := READ_FIRST;
           INIT : word_array := (0 to -1 => (0 to -1 => '0')));
  port (clk : in std_logic; we : in std_logic; addr : in unsigned(AW - 1 downto 0);
        din : in unsigned(DW - 1 downto 0); dout : out unsigned(DW - 1 downto 0));
end entity;

architecture behav of bram_sp is
  subtype word_t is unsigned(DW - 1 downto 0);
  type mem_t is array (0 to 2 ** AW - 1) of word_t;
  impure function init_mem return mem_t is
    variable m : mem_t := (others => (others => '0'));
  begin
    for i in INIT'range loop
      m(i) := resize(INIT(i), DW);
    end loop;
    return m;
  end function;
  signal mem : mem_t := init_mem;
begin
  g : case MODE generate
    when READ_FIRST =>
      process (clk)
      begin
        if rising_edge(clk) then
          dout <= mem(to_integer(addr));
          if we = '1' then mem(to_integer(addr)) <= din; end if;
        end if;
      end process;
    when WRITE_FIRST =>
      process (clk)
      begin
        if rising_edge(clk) then
          if we = '1' then
            mem(to_integer(addr)) <= din;
            dout <= din;
          else
            dout <= mem(to_integer(addr));
          end if;
        end if;
      end process;
    when others =>
      process (clk)
      begin
        if rising_edge(clk) then
          if we = '1' then
            mem(to_integer(addr)) <= din;
          else
            dout <= mem(to_integer(addr));
          end if;
        end if;
      end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bram_tdp is
  generic (AW : positive := 3; DW : positive := 8);
  port (clka, clkb : in std_logic;
        wea : in std_logic; addra : in natural range 0 to 2 ** AW - 1; dina : in unsigned(DW - 1 downto 0);
        addrb : in natural range 0 to 2 ** AW - 1; doutb : out unsigned(DW - 1 downto 0));
end entity;

architecture behav of bram_tdp is
  type mem_t is array (0 to 2 ** AW - 1) of unsigned(DW - 1 downto 0);
  signal mem : mem_t;
begin
  pa : process (clka)
  begin
    if rising_edge(clka) and wea = '1' then
      mem(addra) <= dina;
    end if;
  end process;
  pb : process (clkb)
  begin
    if rising_edge(clkb) then
      doutb <= mem(addrb);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ram_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal din : unsigned(7 downto 0) := (others => '0');
  type outs_t is array (rdw_mode_t) of unsigned(7 downto 0);
  signal dout : outs_t;
  signal addrb : natural range 0 to 7 := 0;
  signal doutb : unsigned(7 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  modes : for m in rdw_mode_t generate
    ram : entity work.bram_sp
      generic map (MODE => m, INIT => (x"11", x"22", x"33"))
      port map (clk => clk, we => we, addr => addr, din => din, dout => dout(m));
  end generate;

  tdp : entity work.bram_tdp
    port map (clka => clk, clkb => clk, wea => we, addra => to_integer(addr(2 downto 0)), dina => din,
              addrb => addrb, doutb => doutb);

  stim : process
    procedure cycle is
    begin
      wait until rising_edge(clk);
      wait for 1 ns;
    end procedure;
    procedure show(tag : string) is
    begin
      report tag & ": rf=" & to_hstring(dout(READ_FIRST)) & " wf=" & to_hstring(dout(WRITE_FIRST))
        & " nc=" & to_hstring(dout(NO_CHANGE));
    end procedure;
  begin
    addr <= to_unsigned(1, 4);
    cycle;
    show("read 1");
    assert dout(READ_FIRST) = x"22" and dout(WRITE_FIRST) = x"22" and dout(NO_CHANGE) = x"22" severity error;
    we <= '1'; din <= x"A5";
    cycle;
    show("write 1");
    assert dout(READ_FIRST) = x"22" and dout(WRITE_FIRST) = x"A5" and dout(NO_CHANGE) = x"22" severity error;
    din <= x"5A";
    cycle;
    show("rewrite 1");
    assert dout(READ_FIRST) = x"A5" and dout(WRITE_FIRST) = x"5A" and dout(NO_CHANGE) = x"22" severity error;
    we <= '0'; addr <= to_unsigned(2, 4);
    cycle;
    show("read 2");
    addr <= to_unsigned(1, 4);
    cycle;
    show("read 1 again");
    assert dout(NO_CHANGE) = x"5A" severity error;

    -- port B reads the shared memory written through port A
    for i in 0 to 7 loop
      we <= '1'; addr <= to_unsigned(i, 4); din <= to_unsigned(i * 16 + 15 - i, 8);
      cycle;
    end loop;
    we <= '0';
    for i in 7 downto 0 loop
      addrb <= i;
      cycle;
      assert doutb = to_unsigned(i * 16 + 15 - i, 8) report "port b word " & integer'image(i) & " = "
        & to_hstring(doutb) severity error;
    end loop;
    report "dual port last " & to_hstring(doutb);
    running <= false;
    wait;
  end process;
end architecture;
