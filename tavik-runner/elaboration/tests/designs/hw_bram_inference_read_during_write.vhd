-- Block RAM inference styles: read-first, write-first, no-change and a true dual-port RAM with a shared variable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bram is
  generic (AW : positive := 4; DW : positive := 8; MODE : string := "READ_FIRST");
  port (clk, we : in std_logic; addr : in std_logic_vector(AW - 1 downto 0);
        din : in std_logic_vector(DW - 1 downto 0); dout : out std_logic_vector(DW - 1 downto 0));
end entity;

architecture rtl of bram is
  type ram_t is array (natural range <>) of std_logic_vector;
  function init return ram_t is
    variable r : ram_t(0 to 2 ** AW - 1)(DW - 1 downto 0);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(i * 3, DW));
    end loop;
    return r;
  end function;
  signal ram : ram_t(0 to 2 ** AW - 1)(DW - 1 downto 0) := init;
begin
  process (clk)
    variable a : natural;
  begin
    if rising_edge(clk) then
      a := to_integer(unsigned(addr));
      if MODE = "READ_FIRST" then
        dout <= ram(a);
        if we = '1' then ram(a) <= din; end if;
      elsif MODE = "WRITE_FIRST" then
        if we = '1' then
          ram(a) <= din;
          dout <= din;
        else
          dout <= ram(a);
        end if;
      else
        if we = '1' then ram(a) <= din; else dout <= ram(a); end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tdp_ram is
  generic (AW : positive := 3; DW : positive := 8);
  port (clka, clkb, wea, web : in std_logic; addra, addrb : in unsigned(AW - 1 downto 0);
        dina, dinb : in std_logic_vector(DW - 1 downto 0); douta, doutb : out std_logic_vector(DW - 1 downto 0));
end entity;

architecture rtl of tdp_ram is
  type ram_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  type ram_store is protected
    procedure write(a : natural; d : std_logic_vector);
    impure function read(a : natural) return std_logic_vector;
  end protected;
  type ram_store is protected body
    variable mem : ram_t := (others => (others => '0'));
    procedure write(a : natural; d : std_logic_vector) is begin mem(a) := d; end procedure;
    impure function read(a : natural) return std_logic_vector is begin return mem(a); end function;
  end protected body;
  shared variable ram : ram_store;
begin
  pa : process (clka) begin
    if rising_edge(clka) then
      if wea = '1' then ram.write(to_integer(addra), dina); end if;
      douta <= ram.read(to_integer(addra));
    end if;
  end process;
  pb : process (clkb) begin
    if rising_edge(clkb) then
      if web = '1' then ram.write(to_integer(addrb), dinb); end if;
      doutb <= ram.read(to_integer(addrb));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type mode_list is array (0 to 2) of string(1 to 11);
  constant MODES : mode_list := ("READ_FIRST ", "WRITE_FIRST", "NO_CHANGE  ");
  type dout_array is array (0 to 2) of std_logic_vector(7 downto 0);
  signal clk, we : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := x"5";
  signal din : std_logic_vector(7 downto 0) := x"AA";
  signal douts : dout_array;
  signal wea, web : std_logic := '0';
  signal addra, addrb : unsigned(2 downto 0) := "000";
  signal dina, dinb, douta, doutb : std_logic_vector(7 downto 0) := x"00";
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  g : for m in MODES'range generate
    ram : entity work.bram generic map (AW => 4, DW => 8, MODE => MODES(m)(1 to 10 + m mod 2))
      port map (clk, we, addr, din, douts(m));
  end generate;
  tdp : entity work.tdp_ram port map (clk, clk, wea, web, addra, addrb, dina, dinb, douta, doutb);

  process
    procedure show(what : string) is
    begin
      report what & ": read-first " & to_hstring(douts(0)) & " write-first " & to_hstring(douts(1))
        & " no-change " & to_hstring(douts(2));
    end procedure;
  begin
    wait until rising_edge(clk);
    wait for 1 ns;
    show("read 5");
    we <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    show("write AA to 5");
    din <= x"BB";
    wait until rising_edge(clk);
    wait for 1 ns;
    show("write BB to 5");
    we <= '0';
    addr <= x"6";
    wait until rising_edge(clk);
    wait for 1 ns;
    show("read 6");
    wea <= '1'; addra <= "011"; dina <= x"3C";
    wait until rising_edge(clk);
    wea <= '0'; addrb <= "011";
    wait until rising_edge(clk);
    wait for 1 ns;
    report "dual port: a reads " & to_hstring(douta) & ", b reads " & to_hstring(doutb);
    finished <= true;
    wait;
  end process;
end architecture;
