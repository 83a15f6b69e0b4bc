-- Two-process record style (one combinational process over a variable copy
-- of the register record, one clocked process): a peripheral bus with
-- record arrays indexed by slave number, plug-and-play configuration words
-- built by functions at elaboration, a timer unit and a GPIO unit written in
-- that style, and a bus multiplexer generated over the slaves.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package r2tp_bus_pkg is
  constant NSLV : integer := 4;
  subtype word is std_logic_vector(31 downto 0);
  type cfg_words is array (0 to 1) of word;

  type pbus_in_type is record
    psel    : std_logic_vector(0 to NSLV - 1);
    penable : std_ulogic;
    paddr   : word;
    pwrite  : std_ulogic;
    pwdata  : word;
    pirq    : std_logic_vector(15 downto 0);
  end record;

  type pbus_out_type is record
    prdata  : word;
    pirq    : std_logic_vector(15 downto 0);
    pconfig : cfg_words;
    pindex  : integer range 0 to NSLV - 1;
  end record;

  type pbus_out_vector is array (natural range <>) of pbus_out_type;

  constant PBUS_NONE : pbus_out_type :=
    (prdata => (others => '0'), pirq => (others => '0'), pconfig => (others => (others => '0')), pindex => 0);

  function device_word (vendor, device, version, irq : integer) return word;
  function bar_word (addr, mask : integer) return word;
  function irq_mask (irq : integer; en : boolean) return std_logic_vector;
end package;

package body r2tp_bus_pkg is
  function device_word (vendor, device, version, irq : integer) return word is
  begin
    return std_logic_vector(to_unsigned(vendor, 8)) & std_logic_vector(to_unsigned(device, 12)) &
           std_logic_vector(to_unsigned(version, 5)) & "00" & std_logic_vector(to_unsigned(irq, 5));
  end function;

  function bar_word (addr, mask : integer) return word is
    variable w : word := (others => '0');
  begin
    w(31 downto 20) := std_logic_vector(to_unsigned(addr, 12));
    w(15 downto 4)  := std_logic_vector(to_unsigned(mask, 12));
    w(0) := '1';
    return w;
  end function;

  function irq_mask (irq : integer; en : boolean) return std_logic_vector is
    variable m : std_logic_vector(15 downto 0) := (others => '0');
  begin
    if en and irq >= m'low and irq <= m'high then
      m(irq) := '1';
    end if;
    return m;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2tp_bus_pkg.all;

entity r2tp_timer is
  generic (pindex : integer := 0; paddr : integer := 0; pmask : integer := 16#fff#;
           pirq : integer := 0; sbits : integer := 8; nbits : integer := 16);
  port (rst : in std_ulogic; clk : in std_ulogic; pbi : in pbus_in_type; pbo : out pbus_out_type;
        tick : out std_ulogic);
end entity;

architecture rtl of r2tp_timer is
  constant PCONFIG : cfg_words := (0 => device_word(1, 16#011#, 2, pirq), 1 => bar_word(paddr, pmask));

  type reg_type is record
    scaler  : unsigned(sbits - 1 downto 0);
    reload  : unsigned(sbits - 1 downto 0);
    count   : unsigned(nbits - 1 downto 0);
    limit   : unsigned(nbits - 1 downto 0);
    enable  : std_ulogic;
    irqen   : std_ulogic;
    irqpend : std_ulogic;
    tick    : std_ulogic;
  end record;

  constant RES : reg_type := (scaler => (others => '1'), reload => (others => '1'),
                              count => (others => '0'), limit => (others => '1'),
                              enable | irqen | irqpend | tick => '0');
  signal r, rin : reg_type := RES;
begin
  comb : process (rst, r, pbi)
    variable v : reg_type;
    variable readdata : word;
    variable irq : std_logic_vector(15 downto 0);
  begin
    v := r;
    v.tick := '0';
    irq := (others => '0');
    readdata := (others => '0');

    if r.enable = '1' then
      if r.scaler = 0 then
        v.scaler := r.reload;
        if r.count = r.limit then
          v.count := (others => '0');
          v.tick := '1';
          v.irqpend := r.irqpend or r.irqen;
        else
          v.count := r.count + 1;
        end if;
      else
        v.scaler := r.scaler - 1;
      end if;
    end if;

    case pbi.paddr(3 downto 2) is
      when "00" => readdata(sbits - 1 downto 0) := std_logic_vector(r.scaler);
      when "01" => readdata(sbits - 1 downto 0) := std_logic_vector(r.reload);
      when "10" => readdata(nbits - 1 downto 0) := std_logic_vector(r.count);
      when others => readdata(2 downto 0) := r.irqpend & r.irqen & r.enable;
    end case;

    if (pbi.psel(pindex) and pbi.penable and pbi.pwrite) = '1' then
      case pbi.paddr(3 downto 2) is
        when "00" => v.scaler := unsigned(pbi.pwdata(sbits - 1 downto 0));
        when "01" => v.reload := unsigned(pbi.pwdata(sbits - 1 downto 0));
        when "10" => v.limit := unsigned(pbi.pwdata(nbits - 1 downto 0));
        when others =>
          v.enable := pbi.pwdata(0);
          v.irqen := pbi.pwdata(1);
          v.irqpend := r.irqpend and not pbi.pwdata(2);
      end case;
    end if;

    if r.irqpend = '1' then
      irq := irq_mask(pirq, true);
    end if;

    if rst = '0' then
      v := RES;
    end if;

    rin <= v;
    pbo.prdata <= readdata;
    pbo.pirq <= irq;
    tick <= r.tick;
  end process;

  pbo.pconfig <= PCONFIG;
  pbo.pindex <= pindex;

  regs : process (clk)
  begin
    if rising_edge(clk) then
      r <= rin;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2tp_bus_pkg.all;

entity r2tp_gpio is
  generic (pindex : integer := 1; paddr : integer := 1; nbits : integer range 1 to 32 := 8);
  port (rst, clk : in std_ulogic; pbi : in pbus_in_type; pbo : out pbus_out_type;
        gpio_in : in std_logic_vector(nbits - 1 downto 0);
        gpio_out, gpio_oe : out std_logic_vector(nbits - 1 downto 0));
end entity;

architecture rtl of r2tp_gpio is
  type reg_type is record
    din  : std_logic_vector(nbits - 1 downto 0);
    dout : std_logic_vector(nbits - 1 downto 0);
    dir  : std_logic_vector(nbits - 1 downto 0);
  end record;
  constant RES : reg_type := (others => (others => '0'));
  signal r, rin : reg_type;
begin
  comb : process (all)
    variable v : reg_type;
    variable rdata : word;
  begin
    v := r;
    v.din := gpio_in;
    rdata := (others => '0');
    case to_integer(unsigned(pbi.paddr(3 downto 2))) is
      when 0 => rdata(r.din'range) := r.din;
      when 1 => rdata(nbits - 1 downto 0) := r.dout;
      when 2 => rdata(r.dir'length - 1 downto 0) := r.dir;
      when others => null;
    end case;
    if pbi.psel(pindex) = '1' and pbi.penable = '1' and pbi.pwrite = '1' then
      if pbi.paddr(3 downto 2) = "01" then v.dout := pbi.pwdata(nbits - 1 downto 0); end if;
      if pbi.paddr(3 downto 2) = "10" then v.dir := pbi.pwdata(v.dir'range); end if;
    end if;
    if rst = '0' then v := RES; end if;
    rin <= v;
    pbo <= PBUS_NONE;
    pbo.prdata <= rdata;
    pbo.pconfig <= (device_word(1, 16#01a#, 1, 0), bar_word(paddr, 16#fff#));
    pbo.pindex <= pindex;
  end process;

  r <= rin when rising_edge(clk);
  gpio_out <= r.dout;
  gpio_oe <= r.dir;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2tp_bus_pkg.all;

entity r2tp_subsys is
  port (rst, clk : in std_ulogic; addr : in std_logic_vector(31 downto 0);
        wdata : in std_logic_vector(31 downto 0); write, enable : in std_ulogic;
        rdata : out std_logic_vector(31 downto 0); irq : out std_logic_vector(15 downto 0);
        gpio : inout std_logic_vector(7 downto 0));
end entity;

architecture rtl of r2tp_subsys is
  signal pbi : pbus_in_type;
  signal pbo : pbus_out_vector(0 to NSLV - 1) := (others => PBUS_NONE);
  signal gout, goe : std_logic_vector(7 downto 0);
begin
  pbi.paddr <= addr;
  pbi.pwdata <= wdata;
  pbi.pwrite <= write;
  pbi.penable <= enable;
  decode : for i in 0 to NSLV - 1 generate
    pbi.psel(i) <= '1' when unsigned(addr(11 downto 8)) = i else '0';
  end generate;

  timer0 : entity work.r2tp_timer
    generic map (pindex => 0, paddr => 0, pirq => 3)
    port map (rst, clk, pbi, pbo(0), open);
  gpio0 : entity work.r2tp_gpio
    generic map (pindex => 1, paddr => 1, nbits => 8)
    port map (rst => rst, clk => clk, pbi => pbi, pbo => pbo(1), gpio_in => gpio,
              gpio_out => gout, gpio_oe => goe);
  pads : for i in gpio'range generate
    gpio(i) <= gout(i) when goe(i) = '1' else 'Z';
  end generate;

  mux : process (pbo, addr)
    variable irqs : std_logic_vector(15 downto 0);
  begin
    rdata <= (others => '0');
    irqs := (others => '0');
    for i in pbo'range loop
      irqs := irqs or pbo(i).pirq;
      if to_integer(unsigned(addr(11 downto 8))) = i then
        rdata <= pbo(i).prdata;
      end if;
      if addr(19 downto 12) = x"FF" then
        rdata <= pbo(i).pconfig(to_integer(unsigned(addr(2 downto 2))));
      end if;
    end loop;
    irq <= irqs;
  end process;
  pbi.pirq <= (others => '0');
end architecture;
