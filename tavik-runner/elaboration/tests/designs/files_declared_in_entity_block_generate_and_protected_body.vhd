-- Files declared in an entity's declarative part, a block, a for-generate and a protected type's body.
use std.textio.all;
entity tb is
  file ent_log : text open write_mode is "ent.txt";
end entity;
architecture sim of tb is
  type logger_t is protected
    procedure open_log(name : string);
    procedure put(s : string);
    procedure close_log;
  end protected;
  type logger_t is protected body
    file f : text;
    variable count : natural := 0;
    procedure open_log(name : string) is
    begin
      file_open(f, name, write_mode);
    end procedure;
    procedure put(s : string) is
      variable l : line;
    begin
      count := count + 1;
      write(l, integer'image(count) & ": " & s);
      writeline(f, l);
    end procedure;
    procedure close_log is
    begin
      file_close(f);
    end procedure;
  end protected body;
  shared variable logger : logger_t;
  impure function lines_in(name : string) return natural is
    file f : text open read_mode is name;
    variable l : line;
    variable n : natural := 0;
  begin
    while not endfile(f) loop readline(f, l); n := n + 1; end loop;
    return n;
  end function;
  signal go : boolean := false;
begin
  blk : block
    file blk_log : text open write_mode is "blk.txt";
  begin
    process
      variable l : line;
    begin
      write(l, string'("from block")); writeline(blk_log, l);
      write(l, string'("from block 2")); writeline(blk_log, l);
      file_close(blk_log);
      wait;
    end process;
  end block;
  gen : for i in 1 to 2 generate
    file gen_log : text open write_mode is "gen" & integer'image(i) & ".txt";
  begin
    process
      variable l : line;
    begin
      for k in 1 to i loop
        write(l, k); writeline(gen_log, l);
      end loop;
      file_close(gen_log);
      wait;
    end process;
  end generate;
  process
    variable l : line;
  begin
    write(l, string'("entity file")); writeline(ent_log, l);
    file_close(ent_log);
    logger.open_log("prot.txt");
    logger.put("a"); logger.put("b"); logger.put("c");
    logger.close_log;
    wait for 1 ns;
    report "ent " & integer'image(lines_in("ent.txt")) & " blk " & integer'image(lines_in("blk.txt")) &
      " gen " & integer'image(lines_in("gen1.txt")) & integer'image(lines_in("gen2.txt")) &
      " prot " & integer'image(lines_in("prot.txt"));
    wait;
  end process;
end architecture;
