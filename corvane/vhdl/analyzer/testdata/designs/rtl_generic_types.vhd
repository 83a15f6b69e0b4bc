-- VHDL-2008 generics in RTL: generic types, generic packages, unconstrained
-- record elements constrained at the port, 'element and 'subtype attributes.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity rtl_gen_fifo is
  generic (
    type data_t;
    DEPTH : positive := 16;
    RESET_VALUE : data_t
  );
  port (
    clk, rst : in  std_logic;
    wr_en    : in  std_logic;
    wr_data  : in  data_t;
    rd_en    : in  std_logic;
    rd_data  : out data_t;
    full     : out std_logic;
    empty    : out std_logic
  );
end entity;

architecture rtl of rtl_gen_fifo is
  type mem_t is array (0 to DEPTH - 1) of data_t;
  signal mem          : mem_t;
  signal wp, rp       : natural range 0 to DEPTH - 1 := 0;
  signal count        : natural range 0 to DEPTH := 0;
begin
  process (clk)
    variable c : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; count <= 0;
        rd_data <= RESET_VALUE;
      else
        c := count;
        if wr_en = '1' and count < DEPTH then
          mem(wp) <= wr_data;
          wp <= (wp + 1) mod DEPTH;
          c := c + 1;
        end if;
        if rd_en = '1' and count > 0 then
          rd_data <= mem(rp);
          rp <= (rp + 1) mod DEPTH;
          c := c - 1;
        end if;
        count <= c;
      end if;
    end if;
  end process;
  full  <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pixel_pkg is
  type pixel_t is record
    r, g, b : unsigned(7 downto 0);
    sof     : std_logic;
  end record;
  constant PIXEL_ZERO : pixel_t := (r | g | b => x"00", sof => '0');

  type bus_t is record
    data  : std_logic_vector;
    valid : std_logic;
  end record;

  function luma (p : pixel_t) return unsigned;
end package;

package body pixel_pkg is
  function luma (p : pixel_t) return unsigned is
    variable acc : unsigned(15 downto 0);
  begin
    acc := 77 * resize(p.r, 8) + 150 * resize(p.g, 8) + 29 * resize(p.b, 8);
    return acc(15 downto 8);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pixel_pkg.all;

entity pixel_buffer is
  port (
    clk, rst  : in  std_logic;
    pix_in    : in  pixel_t;
    pix_valid : in  std_logic;
    take      : in  std_logic;
    y_out     : out unsigned(7 downto 0);
    bus_o     : out bus_t(data(23 downto 0));
    full      : out std_logic
  );
end entity;

architecture rtl of pixel_buffer is
  signal out_pix : pixel_t;
  signal empty   : std_logic;
begin
  fifo : entity work.rtl_gen_fifo
    generic map (data_t => pixel_t, DEPTH => 8, RESET_VALUE => PIXEL_ZERO)
    port map (
      clk => clk, rst => rst,
      wr_en => pix_valid, wr_data => pix_in,
      rd_en => take, rd_data => out_pix,
      full => full, empty => empty);

  y_out <= luma(out_pix);
  bus_o.data  <= std_logic_vector(out_pix.r & out_pix.g & out_pix.b);
  bus_o.valid <= not empty;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity vec_fifo_wrap is
  port (
    clk, rst : in  std_logic;
    din      : in  std_logic_vector(11 downto 0);
    we, re   : in  std_logic;
    dout     : out std_logic_vector(11 downto 0);
    flags    : out std_logic_vector(1 downto 0)
  );
end entity;

architecture rtl of vec_fifo_wrap is
  subtype word_t is std_logic_vector(din'range);
  signal last : din'subtype;
  signal elem : dout'element;
begin
  u : entity work.rtl_gen_fifo
    generic map (data_t => word_t, RESET_VALUE => (others => '0'))
    port map (clk, rst, we, din, re, last, flags(1), flags(0));
  dout <= last;
  elem <= last(last'left);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gen_counter_pkg is
  generic (WIDTH : positive; STEP : natural := 1);
  subtype count_t is unsigned(WIDTH - 1 downto 0);
  function next_count (c : count_t) return count_t;
  constant MAX_COUNT : count_t := (others => '1');
end package;

package body gen_counter_pkg is
  function next_count (c : count_t) return count_t is
  begin
    return c + STEP;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dual_counter is
  port (
    clk  : in  std_logic;
    a    : out unsigned(3 downto 0);
    b    : out unsigned(9 downto 0);
    wrap : out std_logic
  );
end entity;

architecture rtl of dual_counter is
  package cnt4 is new work.gen_counter_pkg generic map (WIDTH => 4);
  package cnt10 is new work.gen_counter_pkg generic map (WIDTH => 10, STEP => 3);
  signal ca : cnt4.count_t := (others => '0');
  signal cb : cnt10.count_t := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ca <= cnt4.next_count(ca);
      cb <= cnt10.next_count(cb);
    end if;
  end process;
  a    <= ca;
  b    <= cb;
  wrap <= '1' when ca = cnt4.MAX_COUNT or cb >= cnt10.MAX_COUNT - 2 else '0';
end architecture;
