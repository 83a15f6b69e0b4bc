library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library axi_lib;
use axi_lib.axi4_pkg.all;
use work.sparse_mem_pkg.all;

package axi4_bfm_pkg is
  type byte_array_t is array (natural range <>) of byte_t;

  type burst_cmd_t is record
    addr  : natural;
    beats : positive;
    size  : natural;     -- log2 of the bytes a beat
    burst : burst_t;
  end record;

  -- The bytes a burst moves: one for each lane of each beat, in order.
  function burst_bytes(c : burst_cmd_t) return natural;
  function image(c : burst_cmd_t) return string;

  procedure axi_write(
    constant c     : in  burst_cmd_t;
    constant bytes : in  byte_array_t;
    signal clk     : in  std_logic;
    signal aw      : out axi_addr_ch_t;
    signal awready : in  std_logic;
    signal w       : out axi_w_ch_t;
    signal wready  : in  std_logic;
    signal b       : in  axi_b_ch_t;
    variable resp  : out resp_t);

  procedure axi_read(
    constant c     : in  burst_cmd_t;
    variable bytes : out byte_array_t;
    signal clk     : in  std_logic;
    signal ar      : out axi_addr_ch_t;
    signal arready : in  std_logic;
    signal r       : in  axi_r_ch_t;
    variable resp  : out resp_t);

  -- What the reference memory does for a write burst: FIXED bursts leave the last beat's bytes.
  procedure model_write(variable mem : inout sparse_mem_t; c : burst_cmd_t; bytes : byte_array_t);
  procedure model_read(variable mem : inout sparse_mem_t; c : burst_cmd_t; variable bytes : out byte_array_t);
end package;

package body axi4_bfm_pkg is
  function lanes(c : burst_cmd_t; n : natural) return strb_t is
  begin
    return beat_lanes(to_unsigned(c.addr, 16), c.size, c.beats, c.burst, n);
  end function;

  function count_ones(s : strb_t) return natural is
    variable k : natural := 0;
  begin
    for i in s'range loop
      if s(i) = '1' then
        k := k + 1;
      end if;
    end loop;
    return k;
  end function;

  function burst_bytes(c : burst_cmd_t) return natural is
    variable total : natural := 0;
  begin
    for n in 0 to c.beats - 1 loop
      total := total + count_ones(lanes(c, n));
    end loop;
    return total;
  end function;

  function image(c : burst_cmd_t) return string is
  begin
    return burst_name(c.burst) & " x" & to_hstring(to_unsigned(c.addr, 16)) & " " & integer'image(c.beats)
      & "x" & integer'image(2 ** c.size);
  end function;

  procedure axi_write(
    constant c     : in  burst_cmd_t;
    constant bytes : in  byte_array_t;
    signal clk     : in  std_logic;
    signal aw      : out axi_addr_ch_t;
    signal awready : in  std_logic;
    signal w       : out axi_w_ch_t;
    signal wready  : in  std_logic;
    signal b       : in  axi_b_ch_t;
    variable resp  : out resp_t) is
    variable k    : natural := bytes'low;
    variable s    : strb_t;
    variable data : data_t;
    variable last : std_logic;
  begin
    aw <= (valid => '1', addr => to_unsigned(c.addr, 16), len => to_unsigned(c.beats - 1, 8),
           size => to_unsigned(c.size, 3), burst => c.burst);
    wait until rising_edge(clk) and awready = '1';
    aw.valid <= '0';
    for n in 0 to c.beats - 1 loop
      s    := lanes(c, n);
      data := (others => '0');
      for i in 0 to DATA_BYTES - 1 loop
        if s(i) = '1' then
          data(8 * i + 7 downto 8 * i) := bytes(k);
          k := k + 1;
        end if;
      end loop;
      last := '1' when n = c.beats - 1 else '0';
      w <= (valid => '1', data => data, strb => s, last => last);
      wait until rising_edge(clk) and wready = '1';
    end loop;
    w <= W_IDLE;
    if b.valid /= '1' then
      wait until rising_edge(clk) and b.valid = '1';
    end if;
    resp := b.resp;
    wait until rising_edge(clk);
  end procedure;

  procedure axi_read(
    constant c     : in  burst_cmd_t;
    variable bytes : out byte_array_t;
    signal clk     : in  std_logic;
    signal ar      : out axi_addr_ch_t;
    signal arready : in  std_logic;
    signal r       : in  axi_r_ch_t;
    variable resp  : out resp_t) is
    variable k : natural := bytes'low;
    variable s : strb_t;
  begin
    resp := RESP_OKAY;
    ar <= (valid => '1', addr => to_unsigned(c.addr, 16), len => to_unsigned(c.beats - 1, 8),
           size => to_unsigned(c.size, 3), burst => c.burst);
    wait until rising_edge(clk) and arready = '1';
    ar.valid <= '0';
    for n in 0 to c.beats - 1 loop
      wait until rising_edge(clk) and r.valid = '1';
      assert (r.last = '1') = (n = c.beats - 1) report "rlast at beat " & integer'image(n) severity error;
      if r.resp /= RESP_OKAY then
        resp := r.resp;
      end if;
      s := lanes(c, n);
      for i in 0 to DATA_BYTES - 1 loop
        if s(i) = '1' then
          bytes(k) := r.data(8 * i + 7 downto 8 * i);
          k := k + 1;
        end if;
      end loop;
    end loop;
  end procedure;

  procedure model_write(variable mem : inout sparse_mem_t; c : burst_cmd_t; bytes : byte_array_t) is
    variable k : natural := bytes'low;
    variable a : natural;
    variable s : strb_t;
  begin
    for n in 0 to c.beats - 1 loop
      a := to_integer(beat_addr(to_unsigned(c.addr, 16), c.size, c.beats, c.burst, n));
      s := lanes(c, n);
      for i in 0 to DATA_BYTES - 1 loop
        if s(i) = '1' then
          mem.write(a - a mod DATA_BYTES + i, bytes(k));
          k := k + 1;
        end if;
      end loop;
    end loop;
  end procedure;

  procedure model_read(variable mem : inout sparse_mem_t; c : burst_cmd_t; variable bytes : out byte_array_t) is
    variable k : natural := bytes'low;
    variable a : natural;
    variable s : strb_t;
  begin
    for n in 0 to c.beats - 1 loop
      a := to_integer(beat_addr(to_unsigned(c.addr, 16), c.size, c.beats, c.burst, n));
      s := lanes(c, n);
      for i in 0 to DATA_BYTES - 1 loop
        if s(i) = '1' then
          bytes(k) := mem.read(a - a mod DATA_BYTES + i);
          k := k + 1;
        end if;
      end loop;
    end loop;
  end procedure;
end package body;
