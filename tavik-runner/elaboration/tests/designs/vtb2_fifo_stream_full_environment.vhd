-- A complete little environment around a synchronous FIFO: a random
-- source and a random-stall sink written as procedures with signal
-- parameters, a protected reference queue, occupancy coverage, a
-- transcript file read back at the end, and finish with the number of
-- errors as status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (depth : positive := 4; width : positive := 8);
  port (clk, rst : in std_logic;
        in_valid : in std_logic; in_ready : out std_logic; in_data : in std_logic_vector(width - 1 downto 0);
        out_valid : out std_logic; out_ready : in std_logic; out_data : out std_logic_vector(width - 1 downto 0);
        level : out natural range 0 to depth);
end entity;

architecture rtl of fifo is
  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal mem : mem_t;
  signal rd, wr : natural range 0 to depth - 1 := 0;
  signal count : natural range 0 to depth := 0;
begin
  in_ready <= '1' when count < depth else '0';
  out_valid <= '1' when count > 0 else '0';
  out_data <= mem(rd);
  level <= count;
  process (clk)
    variable push, pop : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0; wr <= 0; count <= 0;
      else
        push := in_valid = '1' and count < depth;
        pop := out_ready = '1' and count > 0;
        if push then
          mem(wr) <= in_data;
          wr <= (wr + 1) mod depth;
        end if;
        if pop then
          rd <= (rd + 1) mod depth;
        end if;
        count <= count + boolean'pos(push) - boolean'pos(pop);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant depth : positive := 4;
  signal clk, rst : std_logic := '1';
  signal in_valid, in_ready, out_valid, out_ready : std_logic := '0';
  signal in_data, out_data : std_logic_vector(7 downto 0);
  signal level : natural range 0 to depth;
  signal running : boolean := true;
  signal sent, received : natural := 0;

  type ref_queue_t is protected
    procedure push(v : std_logic_vector(7 downto 0));
    impure function pop return std_logic_vector;
    impure function size return natural;
  end protected;

  type ref_queue_t is protected body
    type store_t is array (0 to 63) of std_logic_vector(7 downto 0);
    variable store : store_t;
    variable head, n : natural := 0;
    procedure push(v : std_logic_vector(7 downto 0)) is
    begin
      store((head + n) mod store'length) := v;
      n := n + 1;
    end procedure;
    impure function pop return std_logic_vector is
      constant v : std_logic_vector(7 downto 0) := store(head);
    begin
      head := (head + 1) mod store'length;
      n := n - 1;
      return v;
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;

  shared variable ref : ref_queue_t;

  procedure random_gap(variable s1, s2 : inout positive; max_gap : natural; signal clk : in std_logic) is
    variable r : real;
  begin
    uniform(s1, s2, r);
    for i in 1 to integer(trunc(r * real(max_gap + 1))) loop
      wait until rising_edge(clk);
    end loop;
  end procedure;

  procedure send(signal clk : in std_logic; signal valid : out std_logic; signal data : out std_logic_vector;
                 signal ready : in std_logic; value : std_logic_vector) is
  begin
    valid <= '1';
    data <= value;
    loop
      wait until rising_edge(clk);
      exit when ready = '1';
    end loop;
    valid <= '0';
  end procedure;
begin
  clk <= not clk after 5 ns when running;
  rst <= '0' after 12 ns;
  dut : entity work.fifo generic map (depth => depth) port map (clk, rst, in_valid, in_ready, in_data,
                                                                 out_valid, out_ready, out_data, level);

  source : process
    variable s1, s2 : positive := 99;
    variable r : real;
    variable v : std_logic_vector(7 downto 0);
  begin
    wait until rst = '0';
    for i in 1 to 30 loop
      uniform(s1, s2, r);
      v := std_logic_vector(to_unsigned(integer(trunc(r * 256.0)), 8));
      ref.push(v);
      send(clk, in_valid, in_data, in_ready, v);
      sent <= sent + 1;
      random_gap(s1, s2, 2, clk);
    end loop;
    wait;
  end process;

  sink : process
    variable s1, s2 : positive := 5;
    variable r : real;
    variable expected : std_logic_vector(7 downto 0);
    variable errors : natural := 0;
    variable hits : integer_vector(0 to depth) := (others => 0);
    file transcript : text;
    variable l : line;
    variable lines_back : natural := 0;
  begin
    file_open(transcript, "vtb2_fifo_transcript.txt", write_mode);
    wait until rst = '0';
    while received < 30 loop
      uniform(s1, s2, r);
      out_ready <= '1' when r > 0.4 else '0';
      wait until rising_edge(clk);
      hits(level) := hits(level) + 1;
      if out_valid = '1' and out_ready = '1' then
        expected := ref.pop;
        if out_data /= expected then
          errors := errors + 1;
        end if;
        write(l, now, right, 10, ns);
        write(l, string'(" got "));
        hwrite(l, out_data);
        write(l, string'(" exp "));
        hwrite(l, expected);
        writeline(transcript, l);
        received <= received + 1;
        wait for 0 ns;
      end if;
    end loop;
    out_ready <= '0';
    file_close(transcript);
    file_open(transcript, "vtb2_fifo_transcript.txt", read_mode);
    while not endfile(transcript) loop
      readline(transcript, l);
      lines_back := lines_back + 1;
      if lines_back = 1 or lines_back = 30 then
        report "transcript line " & integer'image(lines_back) & ":" & l.all;
      end if;
    end loop;
    file_close(transcript);
    report "sent " & integer'image(sent) & " received " & integer'image(received) & " errors " &
      integer'image(errors) & " reference left " & integer'image(ref.size) & " lines " & integer'image(lines_back);
    for i in hits'range loop
      report "level " & integer'image(i) & " seen " & integer'image(hits(i)) & " cycles";
    end loop;
    running <= false;
    std.env.finish(errors);
    wait;
  end process;
end architecture;
