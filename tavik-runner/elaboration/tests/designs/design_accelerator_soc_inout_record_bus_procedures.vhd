library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_pkg is
  subtype word is unsigned(15 downto 0);
  type bus_t is record
    addr  : unsigned(7 downto 0);
    wdata : word;
    rdata : word;
    we    : std_logic;
    req   : std_logic;
    ack   : std_logic;
  end record;
  -- undriven leaves of an inout port drive its default: all Z
  constant BUS_Z : bus_t := ((others => 'Z'), (others => 'Z'), (others => 'Z'), 'Z', 'Z', 'Z');
  type alu_op is (ADD, SUB, MUL, MAXU);
  function op_code(o : alu_op) return natural;
  -- a bus handshake over one record signal of mode inout
  procedure bus_xfer(signal b : inout bus_t; signal clk : in std_logic;
                     a : natural; we : std_logic; d : word; variable q : out word);
end package;

package body soc_pkg is
  function op_code(o : alu_op) return natural is
  begin
    return alu_op'pos(o);
  end function;

  procedure bus_xfer(signal b : inout bus_t; signal clk : in std_logic;
                     a : natural; we : std_logic; d : word; variable q : out word) is
  begin
    b.addr <= to_unsigned(a, 8);
    b.we <= we;
    b.wdata <= d;
    b.req <= '1';
    wait until rising_edge(clk) and b.ack = '1';
    q := b.rdata;
    b.req <= '0';
    wait until rising_edge(clk);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity alu is
  generic (LATENCY : natural := 0);
  port (op : in alu_op; a, b : in word; y : out word);
end entity;

architecture fast of alu is
begin
  with op select y <=
    a + b when ADD,
    a - b when SUB,
    resize(a * b, 16) when MUL,
    maximum(a, b) when MAXU;
end architecture;

architecture slow of alu is
begin
  process (op, a, b)
    variable r : word;
  begin
    case op is
      when ADD => r := a + b;
      when SUB => r := a - b;
      when MUL => r := resize(a * b, 16);
      when MAXU => r := maximum(a, b);
    end case;
    y <= r after LATENCY * 1 ns;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

-- a peripheral: two operand registers, an op register and a result
entity accel is
  generic (BASE : natural);
  port (clk : in std_logic; b : inout bus_t := BUS_Z);
end entity;

architecture rtl of accel is
  component alu is
    generic (LATENCY : natural := 0);
    port (op : in alu_op; a, b : in word; y : out word);
  end component;
  signal ra, rb, ry : word := (others => '0');
  signal rop : alu_op := ADD;
  signal selected : boolean;
begin
  u_alu : alu port map (rop, ra, rb, ry);
  selected <= b.req = '1' and b.addr(7 downto 2) = to_unsigned(BASE / 4, 6);

  process (clk)
  begin
    if rising_edge(clk) then
      b.ack <= 'Z';
      b.rdata <= (others => 'Z');
      if selected and b.ack /= '1' then
        b.ack <= '1';
        if b.we = '1' then
          case to_integer(b.addr(1 downto 0)) is
            when 0 => ra <= b.wdata;
            when 1 => rb <= b.wdata;
            when 2 => rop <= alu_op'val(to_integer(b.wdata(1 downto 0)));
            when others => null;
          end case;
          b.rdata <= (others => '0');
        else
          case to_integer(b.addr(1 downto 0)) is
            when 0 => b.rdata <= ra;
            when 1 => b.rdata <= rb;
            when 2 => b.rdata <= to_unsigned(op_code(rop), 16);
            when others => b.rdata <= ry;
          end case;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity soc is
  generic (NACC : positive := 2);
  port (clk : in std_logic; b : inout bus_t := BUS_Z);
end entity;

architecture struct of soc is
  component accel is
    generic (BASE : natural);
    port (clk : in std_logic; b : inout bus_t := BUS_Z);
  end component;
begin
  accs : for i in 0 to NACC - 1 generate
    u : accel generic map (BASE => 16 * i) port map (clk, b);
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity tb is
end entity;

architecture test of tb is
  component soc is
    generic (NACC : positive := 2);
    port (clk : in std_logic; b : inout bus_t := BUS_Z);
  end component;
  signal clk : std_logic := '0';
  signal b : bus_t;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : soc generic map (NACC => 3) port map (clk, b);

  -- the bus record is resolved leaf by leaf: the test bench drives only the request fields
  host : process
    variable q : word;
    type op_list is array (natural range <>) of alu_op;
    constant OPS : op_list := (ADD, SUB, MUL, MAXU);
  begin
    b <= (addr => x"00", wdata => x"0000", rdata => (others => 'Z'), we => '0', req => '0', ack => 'Z');
    wait for 12 ns;
    for acc in 0 to 2 loop
      bus_xfer(b, clk, 16 * acc + 0, '1', to_unsigned(1000 + acc, 16), q);
      bus_xfer(b, clk, 16 * acc + 1, '1', to_unsigned(7 * (acc + 1), 16), q);
    end loop;
    for acc in 0 to 2 loop
      for k in OPS'range loop
        bus_xfer(b, clk, 16 * acc + 2, '1', to_unsigned(op_code(OPS(k)), 16), q);
        wait for 5 ns;
        bus_xfer(b, clk, 16 * acc + 3, '0', x"0000", q);
        report "acc " & integer'image(acc) & " " & alu_op'image(OPS(k)) & " -> " & integer'image(to_integer(q))
          & " at " & time'image(now);
      end loop;
      bus_xfer(b, clk, 16 * acc + 2, '0', x"0000", q);
      report "acc " & integer'image(acc) & " op reg " & integer'image(to_integer(q));
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;

configuration soc_cfg of tb is
  for test
    for dut : soc
      use entity work.soc(struct);
      for struct
        for accs(0)
          for u : accel
            use entity work.accel(rtl);
            for rtl
              for u_alu : alu
                use entity work.alu(fast);
              end for;
            end for;
          end for;
        end for;
        for accs(1 to 2)
          for u : accel
            use entity work.accel(rtl);
            for rtl
              for u_alu : alu
                use entity work.alu(slow) generic map (LATENCY => 3);
              end for;
            end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration;
