library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Single-port RAM inferred from an array of vectors; the mode generic picks the
-- read-during-write behaviour.
entity bram_sp is
  generic (ADDR_W : positive := 4; DATA_W : positive := 8; MODE : string := "READ_FIRST");
  port (clk, we : in std_logic; addr : in unsigned(ADDR_W - 1 downto 0);
        din : in std_logic_vector(DATA_W - 1 downto 0); dout : out std_logic_vector(DATA_W - 1 downto 0));
end entity;

architecture rtl of bram_sp is
  type ram_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);
  function init_ram return ram_t is
    variable r : ram_t;
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(i * 16 + i, DATA_W));
    end loop;
    return r;
  end function;
  signal ram : ram_t := init_ram;
begin
  read_first : if MODE = "READ_FIRST" generate
    process (clk)
    begin
      if rising_edge(clk) then
        if we = '1' then
          ram(to_integer(addr)) <= din;
        end if;
        dout <= ram(to_integer(addr));
      end if;
    end process;
  elsif write_first : MODE = "WRITE_FIRST" generate
    process (clk)
    begin
      if rising_edge(clk) then
        if we = '1' then
          ram(to_integer(addr)) <= din;
          dout <= din;
        else
          dout <= ram(to_integer(addr));
        end if;
      end if;
    end process;
  else no_change : generate
    process (clk)
    begin
      if rising_edge(clk) then
        if we = '1' then
          ram(to_integer(addr)) <= din;
        else
          dout <= ram(to_integer(addr));
        end if;
      end if;
    end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- True dual-port RAM with a shared variable written from two clock domains.
entity bram_tdp is
  generic (ADDR_W : positive := 4; DATA_W : positive := 8);
  port (clka, wea : in std_logic; addra : in natural range 0 to 2 ** ADDR_W - 1;
        dina : in std_logic_vector(DATA_W - 1 downto 0); douta : out std_logic_vector(DATA_W - 1 downto 0);
        clkb, web : in std_logic; addrb : in natural range 0 to 2 ** ADDR_W - 1;
        dinb : in std_logic_vector(DATA_W - 1 downto 0); doutb : out std_logic_vector(DATA_W - 1 downto 0));
end entity;

architecture rtl of bram_tdp is
  type ram_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);
  type ram_prot is protected
    procedure write(a : natural; d : std_logic_vector);
    impure function read(a : natural) return std_logic_vector;
  end protected;
  type ram_prot is protected body
    variable mem : ram_t := (others => (others => '0'));
    procedure write(a : natural; d : std_logic_vector) is
    begin
      mem(a) := d;
    end procedure;
    impure function read(a : natural) return std_logic_vector is
    begin
      return mem(a);
    end function;
  end protected body;
  shared variable ram : ram_prot;
begin
  port_a : process (clka)
  begin
    if rising_edge(clka) then
      douta <= ram.read(addra);
      if wea = '1' then
        ram.write(addra, dina);
      end if;
    end if;
  end process;

  port_b : process (clkb)
  begin
    if rising_edge(clkb) then
      doutb <= ram.read(addrb);
      if web = '1' then
        ram.write(addrb, dinb);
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
  type mode_list is array (0 to 2) of string(1 to 11);
  constant MODES : mode_list := ("READ_FIRST ", "WRITE_FIRST", "NO_CHANGE  ");
  type slv_array is array (natural range <>) of std_logic_vector(7 downto 0);
  signal clk : std_logic := '0';
  signal we  : std_logic := '0';
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal din : std_logic_vector(7 downto 0) := (others => '0');
  signal dout : slv_array(0 to 2);
  signal clkb : std_logic := '0';
  signal wea, web : std_logic := '0';
  signal addra, addrb : natural range 0 to 15 := 0;
  signal dina, dinb, douta, doutb : std_logic_vector(7 downto 0) := (others => '0');
  signal running : boolean := true;

  function trim(s : string) return string is
  begin
    for i in s'reverse_range loop
      if s(i) /= ' ' then
        return s(s'low to i);
      end if;
    end loop;
    return "";
  end function;
begin
  clk  <= not clk after 5 ns when running;
  clkb <= not clkb after 7 ns when running;

  rams : for m in MODES'range generate
    u : entity work.bram_sp generic map (ADDR_W => 4, DATA_W => 8, MODE => trim(MODES(m)))
      port map (clk => clk, we => we, addr => addr, din => din, dout => dout(m));
  end generate;

  tdp : entity work.bram_tdp port map (clk, wea, addra, dina, douta, clkb, web, addrb, dinb, doutb);

  process
    procedure show(what : string) is
    begin
      report what & ": " & trim(MODES(0)) & "=" & to_hstring(dout(0)) & " " & trim(MODES(1)) & "="
        & to_hstring(dout(1)) & " " & trim(MODES(2)) & "=" & to_hstring(dout(2));
    end procedure;
  begin
    wait until rising_edge(clk);
    addr <= x"3";
    wait until rising_edge(clk);
    wait for 1 ns;
    show("read 3");
    we <= '1'; din <= x"A5";
    wait until rising_edge(clk);
    wait for 1 ns;
    show("write A5 to 3");
    din <= x"5A";
    wait until rising_edge(clk);
    wait for 1 ns;
    show("write 5A to 3");
    we <= '0';
    wait until rising_edge(clk);
    wait for 1 ns;
    show("read 3 again");
    addr <= x"F";
    wait until rising_edge(clk);
    wait for 1 ns;
    show("read F");
    wait;
  end process;

  -- port A writes even addresses, port B odd ones; then each reads the other's data
  dual : process
    variable errors : natural := 0;
  begin
    for i in 0 to 7 loop
      wait until rising_edge(clk);
      wea <= '1'; addra <= 2 * i; dina <= std_logic_vector(to_unsigned(16#10# + i, 8));
    end loop;
    wait until rising_edge(clk);
    wea <= '0';
    wait until web = '0' for 200 ns;
    for i in 0 to 7 loop
      wait until rising_edge(clk);
      addra <= 2 * i + 1;
      wait until rising_edge(clk);
      wait for 1 ns;
      if douta /= std_logic_vector(to_unsigned(16#80# + i, 8)) then
        errors := errors + 1;
      end if;
    end loop;
    report "port A read port B's words: " & integer'image(errors) & " errors, last " & to_hstring(douta);
    wait for 400 ns;
    running <= false;
    wait;
  end process;

  dual_b : process
    variable errors : natural := 0;
  begin
    for i in 0 to 7 loop
      wait until rising_edge(clkb);
      web <= '1'; addrb <= 2 * i + 1; dinb <= std_logic_vector(to_unsigned(16#80# + i, 8));
    end loop;
    wait until rising_edge(clkb);
    web <= '0';
    wait for 300 ns;
    for i in 0 to 7 loop
      wait until rising_edge(clkb);
      addrb <= 2 * i;
      wait until rising_edge(clkb);
      wait for 1 ns;
      if doutb /= std_logic_vector(to_unsigned(16#10# + i, 8)) then
        errors := errors + 1;
      end if;
    end loop;
    report "port B read port A's words: " & integer'image(errors) & " errors, last " & to_hstring(doutb);
    wait;
  end process;
end architecture;
