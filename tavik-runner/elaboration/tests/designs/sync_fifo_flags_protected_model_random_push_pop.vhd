library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (DEPTH : positive := 16; WIDTH : positive := 8; ALMOST : natural := 2);
  port (clk, rst : in std_logic;
        wr_en : in std_logic; wr_data : in std_logic_vector(WIDTH - 1 downto 0);
        rd_en : in std_logic; rd_data : out std_logic_vector(WIDTH - 1 downto 0);
        full, empty, almost_full, almost_empty : out std_logic;
        count : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal cnt : natural range 0 to DEPTH := 0;
begin
  full <= '1' when cnt = DEPTH else '0';
  empty <= '1' when cnt = 0 else '0';
  almost_full <= '1' when cnt >= DEPTH - ALMOST else '0';
  almost_empty <= '1' when cnt <= ALMOST else '0';
  count <= cnt;
  rd_data <= mem(rp);

  process (clk)
    variable do_wr, do_rd : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; cnt <= 0;
      else
        do_wr := wr_en = '1' and cnt < DEPTH;
        do_rd := rd_en = '1' and cnt > 0;
        if do_wr then
          mem(wp) <= wr_data;
          wp <= (wp + 1) mod DEPTH;
        end if;
        if do_rd then
          rp <= (rp + 1) mod DEPTH;
        end if;
        if do_wr and not do_rd then cnt <= cnt + 1;
        elsif do_rd and not do_wr then cnt <= cnt - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
package fifo_model_pkg is
  type fifo_model is protected
    procedure push(v : std_logic_vector);
    impure function pop return std_logic_vector;
    impure function size return natural;
  end protected;
end package;

package body fifo_model_pkg is
  type fifo_model is protected body
    type store_t is array (0 to 255) of std_logic_vector(15 downto 0);
    variable store : store_t;
    variable head, tail, n : natural := 0;
    procedure push(v : std_logic_vector) is
    begin
      store(tail) := (others => '0');
      store(tail)(v'length - 1 downto 0) := v;
      tail := (tail + 1) mod 256;
      n := n + 1;
    end procedure;
    impure function pop return std_logic_vector is
      variable r : std_logic_vector(15 downto 0);
    begin
      assert n > 0 report "model underflow" severity failure;
      r := store(head);
      head := (head + 1) mod 256;
      n := n - 1;
      return r;
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.fifo_model_pkg.all;
entity tb is
end entity;

architecture sim of tb is
  constant W : positive := 12;
  constant D : positive := 8;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr_en, rd_en, full, empty, afull, aempty : std_logic := '0';
  signal wdata, rdata : std_logic_vector(W - 1 downto 0) := (others => '0');
  signal count : natural range 0 to D;
  shared variable model : fifo_model;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  dut : entity work.sync_fifo
    generic map (DEPTH => D, WIDTH => W, ALMOST => 2)
    port map (clk => clk, rst => rst, wr_en => wr_en, wr_data => wdata, rd_en => rd_en, rd_data => rdata,
              full => full, empty => empty, almost_full => afull, almost_empty => aempty, count => count);

  process
    variable s1 : positive := 7;
    variable s2 : positive := 13;
    variable r : real;
    variable pushes, pops, fulls, empties, errs : natural := 0;
    variable exp : std_logic_vector(15 downto 0);
    variable wr, rd : boolean;
    variable before : natural;
    variable val : unsigned(W - 1 downto 0) := (others => '0');
  begin
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    for cyc in 1 to 3000 loop
      uniform(s1, s2, r);
      -- phases of mostly-write and mostly-read
      if (cyc / 200) mod 2 = 0 then wr := r < 0.7; else wr := r < 0.3; end if;
      uniform(s1, s2, r);
      if (cyc / 200) mod 2 = 0 then rd := r < 0.3; else rd := r < 0.7; end if;
      wr_en <= '1' when wr else '0';
      rd_en <= '1' when rd else '0';
      wdata <= std_logic_vector(val);
      wait until rising_edge(clk);
      -- at this edge the DUT sampled the inputs; check state before edge via model
      before := model.size;
      if rd and before > 0 then
        exp := model.pop;
        if exp(W - 1 downto 0) /= rdata then
          errs := errs + 1;
          report "mismatch at cycle " & integer'image(cyc) & ": got " & to_hstring(rdata) & " exp " & to_hstring(exp(W - 1 downto 0)) severity error;
        end if;
        pops := pops + 1;
      end if;
      if wr and before < D then
        model.push(std_logic_vector(val));
        pushes := pushes + 1;
        val := val + 7;
      end if;
      wait for 1 ns;
      if full = '1' then fulls := fulls + 1; end if;
      if empty = '1' then empties := empties + 1; end if;
      assert count = model.size report "count " & integer'image(count) & " model " & integer'image(model.size) severity error;
      assert (afull = '1') = (model.size >= D - 2) report "almost_full wrong" severity error;
      assert (aempty = '1') = (model.size <= 2) report "almost_empty wrong" severity error;
    end loop;
    report "pushes=" & integer'image(pushes) & " pops=" & integer'image(pops) & " full cycles=" & integer'image(fulls)
      & " empty cycles=" & integer'image(empties) & " errors=" & integer'image(errs);
    stop <= true;
    std.env.finish;
  end process;
end architecture;
