library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_pkg is
  type op_t is (op_add, op_sub, op_and, op_or, op_xor, op_shl, op_shr, op_sra, op_mul);
  type alu_in_t is record
    op : op_t;
    a  : std_logic_vector(7 downto 0);
    b  : std_logic_vector(7 downto 0);
  end record;
  type alu_out_t is record
    y     : std_logic_vector(7 downto 0);
    carry : std_logic;
    zero  : std_logic;
  end record;
  type alu_in_arr is array (natural range <>) of alu_in_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity alu is
  port (i : in alu_in_t; o : out alu_out_t);
end entity;

architecture rtl of alu is
begin
  process (all)
    variable r : unsigned(8 downto 0);
    variable m : unsigned(15 downto 0);
  begin
    r := (others => '0');
    case i.op is
      when op_add => r := resize(unsigned(i.a), 9) + unsigned(i.b);
      when op_sub => r := resize(unsigned(i.a), 9) - unsigned(i.b);
      when op_and => r := '0' & (unsigned(i.a) and unsigned(i.b));
      when op_or  => r := '0' & (unsigned(i.a) or unsigned(i.b));
      when op_xor => r := '0' & (unsigned(i.a) xor unsigned(i.b));
      when op_shl => r := '0' & shift_left(unsigned(i.a), to_integer(unsigned(i.b(2 downto 0))));
      when op_shr => r := '0' & shift_right(unsigned(i.a), to_integer(unsigned(i.b(2 downto 0))));
      when op_sra => r := '0' & unsigned(shift_right(signed(i.a), to_integer(unsigned(i.b(2 downto 0)))));
      when op_mul => m := unsigned(i.a) * unsigned(i.b); r := m(8 downto 0);
    end case;
    o.y <= std_logic_vector(r(7 downto 0));
    o.carry <= r(8);
    o.zero <= '1' when r(7 downto 0) = 0 else '0';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (DEPTH : positive := 4; WIDTH : positive := 8);
  port (
    clk, rst : in std_logic;
    wr, rd   : in std_logic;
    din      : in std_logic_vector(WIDTH - 1 downto 0);
    dout     : out std_logic_vector(WIDTH - 1 downto 0);
    full, empty : out std_logic;
    level    : out natural range 0 to DEPTH);
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : unsigned(1 downto 0) := "00";
  signal count : natural range 0 to DEPTH := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= "00"; rp <= "00"; count <= 0;
      else
        if wr = '1' and count < DEPTH then
          mem(to_integer(wp)) <= din;
          wp <= wp + 1;
        end if;
        if rd = '1' and count > 0 then
          rp <= rp + 1;
        end if;
        if (wr = '1' and count < DEPTH) and not (rd = '1' and count > 0) then
          count <= count + 1;
        elsif not (wr = '1' and count < DEPTH) and (rd = '1' and count > 0) then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
  dout <= mem(to_integer(rp));
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal ai : alu_in_t := (op_add, x"00", x"00");
  signal ao : alu_out_t;
  signal clk : std_logic := '0';
  signal rst, wr, rd : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0);
  signal full, empty : std_logic;
  signal level : natural range 0 to 4;
  constant vectors : alu_in_arr := (
    (op_add, x"7F", x"01"), (op_add, x"FF", x"02"), (op_sub, x"05", x"07"),
    (op_and, x"F0", x"3C"), (op_or, x"F0", x"0F"), (op_xor, x"AA", x"FF"),
    (op_shl, x"81", x"03"), (op_shr, x"81", x"03"), (op_sra, x"81", x"03"),
    (op_mul, x"13", x"11"), (op_sub, x"10", x"10"));
  signal done : boolean := false;
begin
  u_alu : entity work.alu port map (i => ai, o => ao);
  u_fifo : entity work.fifo generic map (DEPTH => 4, WIDTH => 8)
    port map (clk, rst, wr, rd, din, dout, full, empty, level);

  clk <= not clk after 5 ns when not done;

  alu_test : process
  begin
    for k in vectors'range loop
      ai <= vectors(k);
      wait for 1 ns;
      report op_t'image(vectors(k).op) & " " & to_hstring(vectors(k).a) & "," & to_hstring(vectors(k).b)
        & " -> " & to_hstring(ao.y) & " c=" & std_logic'image(ao.carry) & " z=" & to_string(ao.zero)
        & " s=" & integer'image(to_integer(signed(ao.y)));
    end loop;
    wait;
  end process;

  fifo_test : process
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for k in 1 to 6 loop
      din <= std_logic_vector(to_unsigned(k * 17, 8));
      wr <= '1';
      wait until rising_edge(clk);
      wait for 0 ns;
      report "after write " & integer'image(k) & ": level=" & integer'image(level) & " full=" & std_logic'image(full);
    end loop;
    wr <= '0';
    while empty = '0' loop
      rd <= '1';
      report "read " & to_hstring(dout) & " level=" & integer'image(level);
      wait until rising_edge(clk);
      wait for 0 ns;
    end loop;
    rd <= '0';
    assert level = 0 report "level not zero" severity error;
    report "fifo done at " & time'image(now);
    done <= true;
    wait;
  end process;
end architecture;
