library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (depth : positive := 4; width : positive := 8);
  port (
    clk, rst : in std_logic;
    wr, rd   : in std_logic;
    din      : in std_logic_vector(width - 1 downto 0);
    dout     : out std_logic_vector(width - 1 downto 0);
    full, empty : out std_logic);
begin
  assert depth >= 2 report "fifo depth must be at least 2" severity failure;
end;

architecture rtl of fifo is
  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to depth - 1 := 0;
  signal count : natural range 0 to depth := 0;
begin
  full <= '1' when count = depth else '0';
  empty <= '1' when count = 0 else '0';
  dout <= mem(rp);
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; count <= 0;
      else
        if wr = '1' and count < depth then
          mem(wp) <= din;
          wp <= (wp + 1) mod depth;
        end if;
        if rd = '1' and count > 0 then
          rp <= (rp + 1) mod depth;
        end if;
        if wr = '1' and count = depth and rd = '0' then
          report "write to full fifo dropped" severity warning;
        end if;
        if rd = '1' and count = 0 then
          report "read from empty fifo" severity warning;
        end if;
        if (wr = '1' and count < depth) and not (rd = '1' and count > 0) then
          count <= count + 1;
        elsif not (wr = '1' and count < depth) and (rd = '1' and count > 0) then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb is
  generic (depth : positive := 4; seed : natural := 7);
end;

architecture sim of tb is
  constant width : positive := 8;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr, rd, full, empty : std_logic := '0';
  signal din, dout : std_logic_vector(width - 1 downto 0);
  signal done : boolean := false;

  type queue_t is array (0 to 63) of std_logic_vector(width - 1 downto 0);

begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.fifo
    generic map (depth => depth, width => width)
    port map (clk, rst, wr, rd, din, dout, full, empty);

  stim : process
    variable model : queue_t;
    variable head, tail : natural := 0;
    variable x : natural := seed;
    variable errors : natural := 0;
    procedure check(cond : boolean; msg : string) is
    begin
      if not cond then
        errors := errors + 1;
        report "check failed: " & msg severity error;
      end if;
    end;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    -- fill past full
    for i in 0 to depth loop
      din <= std_logic_vector(to_unsigned(i * 3 + x, width));
      wr <= '1';
      wait until rising_edge(clk);
      if i < depth then
        model(tail) := std_logic_vector(to_unsigned(i * 3 + x, width));
        tail := tail + 1;
      end if;
    end loop;
    wr <= '0';
    wait until falling_edge(clk);
    check(full = '1', "full after " & integer'image(depth) & " writes");
    -- drain and compare
    while empty = '0' loop
      check(dout = model(head), "data " & integer'image(head) & " got " & to_hstring(dout)
            & " want " & to_hstring(model(head)));
      rd <= '1';
      head := head + 1;
      wait until rising_edge(clk);
      rd <= '0';
      wait until falling_edge(clk);
    end loop;
    check(head = tail, "drained " & integer'image(head) & " of " & integer'image(tail));
    -- read from empty
    rd <= '1';
    wait until rising_edge(clk);
    rd <= '0';
    wait until rising_edge(clk);
    -- deliberate wrong expectation
    check(empty = '0', "deliberately wrong: empty is " & std_logic'image(empty));
    report "errors=" & integer'image(errors) & " at " & time'image(now);
    done <= true;
    if errors /= 1 then
      finish(3);
    end if;
    finish;
  end process;
end;
